/*
 * Runs each level scene to its complete and fail panels and checks the reward, the saved progress
 * and the scene that follows. The level itself is not played: the tests call the end handlers on
 * GamePlayUI::instance, which belongs to the scene just opened. A last test covers the shop dialog
 * inside the level HUD.
 */
#include <string>

#include "FrontFixture.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/hud/GamePlayUI.hpp"

namespace furrow::fronttest {
namespace {

// The level scenes of the build list, each with its level index and the reward on its panel.
struct LevelScene {
    const char* name;
    int level;
    int reward;
};
// The reward is 1000 plus 500 for each level index, so index 7 gives 4500. Two scenes share index
// 7 and so expect the same reward and progress.
const LevelScene kLevels[] = {
    {"5Level1Cultivate", 0, 1000},  {"6Level2SeedDrill", 1, 1500}, {"7Level3HorseCart", 2, 2000},
    {"8Level4water", 3, 2500},      {"9Level5Sprayer", 4, 3000},   {"10Level6HorseFeed", 5, 3500},
    {"11Level7Fuel", 6, 4000},      {"12Level8Harvester", 7, 4500}, {"13Level8LoadWheat", 7, 4500},
    {"14Level9Unload", 8, 5000},
};

class LevelScenesTest : public FrontTest {};

TEST_F(LevelScenesTest, EachLevelSceneCompletesAndNextLeadsOn) {
    for (const LevelScene& l : kLevels) {
        SCOPED_TRACE(l.name);
        // Empties the cash as well, so the balance afterwards is this level's reward alone.
        KeyStore::DeleteAll();
        KeyStore::SetText("Crop", "Wheat");
        KeyStore::SetInt("currentLevel", l.level);
        KeyStore::SetInt("UnlockLevelsWheat", l.level);
        Open(l.name);
        EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
        ASSERT_TRUE(GamePlayUI::instance);
        GamePlayUI::instance->LevelCompleteFtn();
        EXPECT_TRUE(Shown("HUD/CompletePanel"));
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), l.reward);
        // Index 8 is the last level: progress stays at 8 and Next goes to the crop screen. Any
        // lower index opens the one after it.
        EXPECT_EQ(KeyStore::GetInt("UnlockLevelsWheat"), l.level == 8 ? 8 : l.level + 1);
        Press("HUD/CompletePanel/NextFtn");
        engine->RunFrame();
        EXPECT_EQ(Scene(), l.level == 8 ? "3.0CropSel" : "3.1LevelsSelection");
    }
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(LevelScenesTest, EachLevelSceneFailsAndRestarts) {
    for (const LevelScene& l : kLevels) {
        SCOPED_TRACE(l.name);
        Open(l.name);
        GamePlayUI::instance->LevelFailFtn();
        EXPECT_TRUE(Shown("HUD/FailPanel"));
        Press("HUD/FailPanel/RestartFtn");
        engine->RunFrame();
        engine->RunFrame();
        EXPECT_EQ(Scene(), l.name);
        EXPECT_FALSE(Shown("HUD/FailPanel"));
        // A restarted level must run at normal speed again.
        EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    }
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(LevelScenesTest, ShopDialogOfTheHudCarriesTheShopPanel) {
    Open("5Level1Cultivate");
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    engine->RunFrame();
    const int clicks = Clicks();
    Press("HUD/inappDlg/ShopPanel/Bundles/buyBundleTwo");
    EXPECT_EQ(Clicks(), clicks + 1);
    Press("HUD/inappDlg/closeInappsDlg");
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/backBottom"));
    // Closing the shop must leave the level running at full speed.
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace furrow::fronttest
