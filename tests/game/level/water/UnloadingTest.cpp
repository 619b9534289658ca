/*
 * Puts a vehicle into the unloading zone and follows the sequence that results: freeze and
 * fade-out, bags removed behind the dark screen, then a panel whose button releases the vehicle
 * and opens the next trigger. Timed steps are checked from both sides, with a run to just before
 * the moment and a short window for the event itself. The scene is opened in SetUp, and again for
 * each tag where a test needs a fresh start.
 */
#include "game/level/FieldFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/feedback/fadeInOut.hpp"

namespace furrow::leveltest {
namespace {

constexpr Vector3 kInZone{0, 3, 20};

class UnloadingTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        KeyStore::SetText("Sounds", "SoundOn");
        Open("Unloading");
        engine->RunFor(0.2);  // past the vehicle HUD's own hide
        Find("vehicleHud")->SetActive(true);
        ASSERT_EQ(VehicleAdditions::instance.get(), Comp<VehicleController>("Rig"));
    }
    // Places the rig directly instead of steering it, then takes a step so that the new position
    // can meet the triggers.
    void Drive(Vector3 at) {
        Find("Rig")->transform()->SetPosition(at);
        Steps(1);
    }
};

TEST_F(UnloadingTest, TheBagsLeaveTheCartBehindAOneSecondFadeAndTheGotItOpensTheDetachZone) {
    Drive(kInZone);
    EXPECT_TRUE(fadeInOut::instance->fadingOut());
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(Shown("vehicleHud"));
    EXPECT_TRUE(Frozen("Rig"));
    // Together with the 0.1 s window below, this pins the change to between 0.95 and 1.05 s after
    // entry.
    engine->RunFor(0.95);
    EXPECT_TRUE(Shown("Rig/cartBags"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/instrPanel"); }, 0.1));
    EXPECT_FALSE(Shown("Rig/cartBags"));
    EXPECT_TRUE(fadeInOut::instance->fadingIn());
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(Shown("vehicleHud"));
    EXPECT_TRUE(Frozen("Rig"));

    const int clicks = Clicks();
    Press("HUD/instrPanel/gotItButtonFtn");
    EXPECT_FALSE(Shown("HUD/instrPanel"));
    EXPECT_TRUE(Shown("DetachTrig"));
    EXPECT_FALSE(Shown("bagsTrig"));
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(UnloadingTest, BothVehicleTagsUnloadAndAnyOtherDoesNot) {
    for (auto [tag, unloads] : {std::pair{"GameController", true}, {"Player", true}, {"Untagged", false}}) {
        // A fresh scene for each tag, since a finished unloading leaves the rig frozen and the
        // panel open.
        Open("Unloading");
        engine->RunFrame();
        Find("Rig")->tag = tag;
        Drive(kInZone);
        engine->RunFor(1.05);
        EXPECT_EQ(Frozen("Rig"), unloads) << tag;
        EXPECT_EQ(Shown("HUD/instrPanel"), unloads) << tag;
    }
}

TEST_F(UnloadingTest, EachTaggedColliderThatEntersRunsTheStepsAgain) {
    Find("Rig/Hitch")->tag = "Player";
    Drive({0, 3, 16});  // the hitch 3 m behind is still outside
    engine->RunFor(0.5);
    Drive(kInZone);
    // Now 1.05 s after the rig entered but only 0.55 s after the hitch did, so just the first of
    // the two calls is due.
    engine->RunFor(0.55);
    ASSERT_TRUE(Shown("HUD/instrPanel"));
    Press("HUD/instrPanel/gotItButtonFtn");
    EXPECT_FALSE(Frozen("Rig"));
    // The hitch's own call, half a second behind, opens the panel again; only entries freeze.
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/instrPanel"); }, 0.6));
    EXPECT_FALSE(Frozen("Rig"));
}

TEST_F(UnloadingTest, TheGamePauseHoldsTheUnloading) {
    Drive(kInZone);
    engine->RunFor(0.5);
    GamePlayUI::PauseGame();
    // Counted in frames because game time stands still during the pause. Afterwards 0.45 s brings
    // the running time to 0.95 s, still short of the panel.
    engine->RunFrames(900);
    EXPECT_FALSE(Shown("HUD/instrPanel"));
    GamePlayUI::ResumeGame();
    engine->RunFor(0.45);
    EXPECT_FALSE(Shown("HUD/instrPanel"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/instrPanel"); }, 0.1));
}

}  // namespace
}  // namespace furrow::leveltest
