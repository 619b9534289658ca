/*
 * Runs the "0Boot" scene and checks what a launch leaves behind: the starting coins, a valid sound
 * setting, the matching master volume and the timed move to the menu. The state lives in KeyStore,
 * which the tests fill before opening the scene and read afterwards. Relaunch keeps those stored
 * values.
 */
#include <optional>
#include <string>

#include "FrontFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "game/frontend/moveToMenu.hpp"

namespace furrow::fronttest {
namespace {

class BootTest : public FrontTest {};

TEST_F(BootTest, FirstLaunchWritesCoinsAndSoundAndReachesTheMenuAfterThreeSeconds) {
    Open("0Boot");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 5000);
    EXPECT_EQ(KeyStore::GetText("Sounds"), "SoundOn");
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 1.0f);
    EXPECT_EQ(engine->screenSleep, ScreenSleep::Never);

    // The two runs bracket the delay: the scene is still there at 2.9 seconds and gone by 3.1.
    engine->RunFor(2.9);
    EXPECT_EQ(Scene(), "0Boot");
    engine->RunFor(0.2);
    EXPECT_EQ(Scene(), "1MainMenu");
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

struct LaunchCase {
    const char* name;
    // No value means the key is not written at all, which differs from 0: a stored 0 stays 0,
    // while an absent balance becomes 5000.
    std::optional<int> cash;
    std::optional<std::string> sounds;
    int cashAfter;
    const char* soundsAfter;
    float volume;
};

TEST_F(BootTest, CoinsOnlyWithoutABalanceAndSoundRepairedOrApplied) {
    const LaunchCase cases[] = {
        {"balance present at 0", 0, "SoundOn", 0, "SoundOn", 1.0f},
        {"balance present", 1234, "SoundOff", 1234, "SoundOff", 0.0f},
        {"sound off, no balance", std::nullopt, "SoundOff", 5000, "SoundOff", 0.0f},
        {"unknown sound text", 10, "soundon", 10, "SoundOn", 1.0f},
        {"empty sound text", 10, "", 10, "SoundOn", 1.0f},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeyStore::DeleteAll();
        if (c.cash) KeyStore::SetInt("v_Cash", *c.cash);
        if (c.sounds) KeyStore::SetText("Sounds", *c.sounds);
        // Matches none of the expected volumes, so the check below passes only if the scene sets
        // the volume itself.
        Audio::SetMasterVolume(0.5f);
        Open("0Boot");
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), c.cashAfter);
        EXPECT_EQ(KeyStore::GetText("Sounds"), c.soundsAfter);
        EXPECT_FLOAT_EQ(Audio::MasterVolume(), c.volume);
    }
}

TEST_F(BootTest, LaterLaunchesAddNoCoins) {
    Open("0Boot");
    // Differs from the starting 5000, so both a reset and an addition would show.
    KeyStore::SetInt("v_Cash", 700);
    for (int launch = 2; launch <= 4; ++launch) {
        SCOPED_TRACE(launch);
        Relaunch();
        Open("0Boot");
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), 700);
    }
}

TEST_F(BootTest, LoadMenuOnlyClicks) {
    Open("0Boot");
    auto* boot = Comp<moveToMenu>("moveToMenu");
    ASSERT_NE(boot, nullptr);
    const int before = Clicks();
    boot->loadMenu();
    // One second is well short of the timed move, so a change of scene here could only come from
    // loadMenu.
    engine->RunFor(1.0);
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_EQ(Scene(), "0Boot");
}

}  // namespace
}  // namespace furrow::fronttest
