/*
 * Drives the in-level HUD through its buttons, the back key and direct calls, and checks the saved
 * values, the time scale, the listener volume and the visible panels. OpenLevel loads a scene and
 * runs one frame so that GamePlayUI has started, then keeps its instance in hud. Values stored
 * before OpenLevel are there for the HUD's start; those stored after it reach the later handlers.
 * Tests that loop over rows mostly reopen the level for each row, which brings the panels back to
 * the state the scene gives them.
 */
#include "LevelFixture.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/ButtonClick.hpp"
#include "game/level/GamePlayUI.hpp"
#include "game/promo/GameConfig.hpp"

namespace furrow::leveltest {
namespace {

// The time scale of a paused game, tiny rather than zero. It is compared exactly, so the HUD has
// to assign this same float.
constexpr float kPaused = 0.000001f;

class HudTest : public LevelTest {
protected:
    void OpenLevel(const std::string& scene = "LevelFrame") {
        Open(scene);
        // Components start in the first frame after the load, so whatever the HUD sets at its
        // start can be checked only after this.
        engine->RunFrame();
        hud = GamePlayUI::instance.get();
        ASSERT_NE(hud, nullptr);
    }
    // Set by OpenLevel and not owned here. It points into the current scene, so it has to be
    // fetched again after another load.
    GamePlayUI* hud = nullptr;
};

// --- start -------------------------------------------------------------------

TEST_F(HudTest, StartAppliesSoundsToVolumeAndButtons) {
    struct Row {
        const char* sounds;
        float volume;
        bool onShown, offShown;
    };
    // The scene shows SoundOnBtn and hides SoundOffBtn; other values leave them and the volume.
    for (Row row : {Row{"SoundOn", 1, true, false}, Row{"SoundOff", 0, false, true}, Row{"", 0.5f, true, false},
                    Row{"soundoff", 0.5f, true, false}}) {
        PlayerPrefs::SetString("Sounds", row.sounds);
        // Half volume is neither of the values the HUD sets, so it shows whether the start wrote
        // the volume or left it alone.
        AudioListener::SetVolume(0.5f);
        OpenLevel();
        EXPECT_EQ(AudioListener::volume(), row.volume) << row.sounds;
        EXPECT_EQ(Shown("HUD/GamePlayGUI/SoundOnBtn"), row.onShown) << row.sounds;
        EXPECT_EQ(Shown("HUD/GamePlayGUI/SoundOffBtn"), row.offShown) << row.sounds;
    }
}

TEST_F(HudTest, StartUnpausesPublishesItselfAndLowersTheClick) {
    // Begins with the paused scale, as a level does when it is restarted from a panel, because the
    // restart itself leaves the scale as it is.
    Time::SetTimeScale(kPaused);
    OpenLevel();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GamePlayUI::instance.get(), Comp<GamePlayUI>("HUD"));
    EXPECT_FLOAT_EQ(Comp<AudioSource>("ButtonClick")->volume(), 0.05f);
}

TEST_F(HudTest, StartOffersEngineOnOutsideHorseLevels) {
    OpenLevel();
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOnBtn"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/EngineOffBtn"));
}

TEST_F(HudTest, StartInHorseLevelHidesOnlyTheHandPointer) {
    OpenLevel("LevelHorseFrame");
    // Looks at the object's own flag, so a hidden parent can't make this pass.
    EXPECT_FALSE(Find("HUD/GamePlayGUI/handPointer")->activeSelf());
    // The scene shows both engine buttons; a horse level leaves them.
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOnBtn"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOffBtn"));
}

// --- back key ----------------------------------------------------------------

TEST_F(HudTest, BackKeyDuringPlayPausesAndOnPausePanelResumes) {
    OpenLevel();
    Back();
    EXPECT_TRUE(Shown("HUD/PausePanel"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI"));
    EXPECT_EQ(Time::timeScale(), kPaused);
    Back();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudTest, BackKeyOnCompleteOrFailPanelDoesNothing) {
    for (const char* panel : {"HUD/CompletePanel", "HUD/FailPanel"}) {
        OpenLevel();
        // Showing the panel directly skips the pause that LevelCompleteFtn and LevelFailFtn bring.
        // The scale is therefore still 1, and a back key that paused the game would show.
        Find(panel)->SetActive(true);
        const int clicks = Clicks();
        Back();
        EXPECT_TRUE(Shown(panel)) << panel;
        EXPECT_FALSE(Shown("HUD/PausePanel")) << panel;
        EXPECT_TRUE(Shown("HUD/GamePlayGUI")) << panel;
        EXPECT_EQ(Time::timeScale(), 1) << panel;
        EXPECT_EQ(Clicks(), clicks) << panel;
    }
}

TEST_F(HudTest, BackKeyWithPausePanelOverCompletePanelStillResumes) {
    OpenLevel();
    Find("HUD/CompletePanel")->SetActive(true);
    // With both panels up the pause panel wins. If the complete panel were tested first, the key
    // would be ignored and the pause panel would stay.
    Find("HUD/PausePanel")->SetActive(true);
    Back();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudTest, BackKeyClosesTheShopDialogFirst) {
    OpenLevel();
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    ASSERT_TRUE(Shown("HUD/inappDlg"));
    // One press undoes one layer: it closes the dialog and lifts the dialog's pause, but must not
    // go on to open the pause panel.
    Back();
    EXPECT_FALSE(Shown("HUD/inappDlg"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/backBottom"));
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudTest, BackKeyWhileAStationHidesTheHudDoesNothing) {
    OpenLevel();
    // With the HUD hidden and no panel up, the key must not pause, or a pause panel would appear
    // on top of whatever hid the HUD.
    Find("HUD/GamePlayGUI")->SetActive(false);
    Back();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudTest, BackKeyActsOnReleaseNotOnPress) {
    OpenLevel();
    // The same key code as in Back(), with press and release split so that the frame between them
    // can be checked.
    engine->input().PressKey(27);
    engine->RunFrame();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    engine->input().ReleaseKey(27);
    engine->RunFrame();
    EXPECT_TRUE(Shown("HUD/PausePanel"));
}

// --- cash text ---------------------------------------------------------------

TEST_F(HudTest, CashTextFollowsTheBalanceEveryFrameAlsoWhilePaused) {
    OpenLevel();
    auto* cash = Comp<Text>("HUD/GamePlayGUI/cashText");
    // Zero, seven digits and a negative balance all come out as plain digits, without separators
    // and without a floor at 0.
    for (int v : {0, 1234567, -250}) {
        PlayerPrefs::SetInt("v_Cash", v);
        engine->RunFrame();
        EXPECT_EQ(cash->text, std::to_string(v));
    }
    Press("HUD/GamePlayGUI/PauseFtn");
    // Changed while game time almost stands still, so the text must be refreshed per frame and not
    // by a timed call.
    PlayerPrefs::SetInt("v_Cash", 42);
    engine->RunFrame();
    EXPECT_EQ(cash->text, "42");
}

// --- pause and resume --------------------------------------------------------

TEST_F(HudTest, PauseAndResumeUnderEachSoundsValue) {
    struct Row {
        const char* sounds;
        float afterResume;
    };
    // On resume SoundOn gives 1, while SoundOff, no text and an unknown word all give 0. The start
    // treats the last two differently: it leaves the volume as it was.
    for (Row row : {Row{"SoundOn", 1}, Row{"SoundOff", 0}, Row{"", 0}, Row{"Loud", 0}}) {
        OpenLevel();
        // Stored after the HUD has started, so a setting remembered from the start would give the
        // wrong volume on resume.
        PlayerPrefs::SetString("Sounds", row.sounds);
        const int clicks = Clicks();
        Press("HUD/GamePlayGUI/PauseFtn");
        EXPECT_EQ(Time::timeScale(), kPaused);
        EXPECT_EQ(AudioListener::volume(), 0);
        EXPECT_TRUE(Shown("HUD/PausePanel"));
        EXPECT_FALSE(Shown("HUD/GamePlayGUI"));
        Press("HUD/PausePanel/ResumeFtn");
        EXPECT_EQ(Time::timeScale(), 1) << row.sounds;
        EXPECT_EQ(AudioListener::volume(), row.afterResume) << row.sounds;
        EXPECT_FALSE(Shown("HUD/PausePanel"));
        EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
        // One click for the pause and one for the resume.
        EXPECT_EQ(Clicks(), clicks + 2) << row.sounds;
    }
}

TEST_F(HudTest, PausedGameHoldsNamedCalls) {
    // The test needs a named call that is still waiting when the pause comes, and justForDelay is
    // pending after a start with this value. Named calls run on game time, so it must still be
    // waiting after the paused frames.
    PlayerPrefs::SetString("ControlMode", "Bogus");
    OpenLevel();
    Press("HUD/GamePlayGUI/PauseFtn");
    engine->RunFrames(120);  // two seconds of frames, a few microseconds of game time
    EXPECT_TRUE(hud->IsInvoking("justForDelay"));
}

// --- level complete ----------------------------------------------------------

TEST_F(HudTest, LevelCompleteUnlockTable) {
    struct Row {
        int currentLevel, before, after;
        bool corn;
    };
    // The unlock value rises by one when the finished level equals it and it is below 8: 0 becomes
    // 1 and 7 becomes 8. Replaying level 3 with 5 stored changes nothing, nor does finishing level
    // 5 with 3 stored. At 8 it stays put and corn is opened instead, even when the finished level
    // is 2. The value before the call decides this, so the step from 7 to 8 does not open corn.
    const Row rows[] = {
        {0, 0, 1, false}, {3, 5, 5, false}, {7, 7, 8, false}, {8, 8, 8, true}, {2, 8, 8, true}, {5, 3, 3, false},
    };
    for (const char* crop : {"Wheat", "Corn", ""}) {
        for (const Row& row : rows) {
            // Clears what the row before stored. A leftover unLockCorn would otherwise carry
            // "true" into rows that expect no value.
            PlayerPrefs::DeleteAll();
            OpenLevel();
            // Spelled out rather than taken from SavedState, so a changed key name shows up here.
            // With an empty crop the key is the bare prefix.
            const std::string key = std::string("UnlockLevels") + crop;
            PlayerPrefs::SetString("Crop", crop);
            PlayerPrefs::SetInt("currentLevel", row.currentLevel);
            PlayerPrefs::SetInt(key, row.before);
            PlayerPrefs::SetInt("v_Cash", 100);
            hud->LevelCompleteFtn();
            EXPECT_EQ(PlayerPrefs::GetInt(key), row.after) << crop << " level " << row.currentLevel;
            EXPECT_EQ(PlayerPrefs::GetString("unLockCorn"), row.corn ? "true" : "") << crop << row.currentLevel;
            EXPECT_EQ(PlayerPrefs::GetInt("v_Cash"), 1600);  // the panel's reward text is 1500
            EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), row.currentLevel);
        }
    }
}

TEST_F(HudTest, LevelCompletePausesShowsThePanelAndPlaysNoClick) {
    OpenLevel();
    const int clicks = Clicks();
    hud->LevelCompleteFtn();
    EXPECT_EQ(Time::timeScale(), kPaused);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI"));
    // Completion is called directly, not by a button, and adds no click of its own.
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(HudTest, EighthLevelOpensTheNinthThenTheNextCompletionOpensCorn) {
    OpenLevel();
    PlayerPrefs::SetString("Crop", "Wheat");
    PlayerPrefs::SetInt("currentLevel", 7);
    PlayerPrefs::SetInt("UnlockLevelsWheat", 7);
    // Level 7 equals the stored 7, so the value becomes 8. Corn stays closed, as the value was not
    // yet 8 when the call began. The second call finds 8 and opens corn, although currentLevel is
    // still 7.
    hud->LevelCompleteFtn();
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelsWheat"), 8);
    EXPECT_FALSE(PlayerPrefs::HasKey("unLockCorn"));
    hud->LevelCompleteFtn();  // every call repeats every step
    EXPECT_EQ(PlayerPrefs::GetString("unLockCorn"), "true");
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelsWheat"), 8);
    // Two rewards of 1500 on a balance that was unset and counts as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("v_Cash"), 3000);
}

TEST_F(HudTest, CropsKeepSeparateUnlockValues) {
    OpenLevel();
    PlayerPrefs::SetString("Crop", "Corn");
    PlayerPrefs::SetInt("UnlockLevelsWheat", 4);
    // Neither currentLevel nor the Corn value is stored, so both read as 0, match, and Corn goes
    // to 1. Wheat's 4 must not be used or changed.
    hud->LevelCompleteFtn();
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelsCorn"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelsWheat"), 4);
}

TEST_F(HudTest, RewardTextThatIsNoWholeNumberPaysNothingButUnlocksStillRun) {
    struct Row {
        const char* text;
        int paid;
    };
    // White space around the number and a leading sign are accepted, and -5 takes the balance from
    // 1000 to 995. A separator, a decimal point, letters, no text or a number too large for an int
    // pays 0.
    for (Row row : {Row{" 250\n", 250}, Row{"+10", 10}, Row{"-5", -5}, Row{"1,500", 0}, Row{"", 0},
                    Row{"12.5", 0}, Row{"99999999999", 0}, Row{"coins", 0}}) {
        PlayerPrefs::DeleteAll();
        OpenLevel();
        // Written after the load, because the text belongs to the scene and each load brings back
        // its 1500.
        Comp<Text>("HUD/CompletePanel/rewardCashText")->text = row.text;
        PlayerPrefs::SetInt("v_Cash", 1000);
        hud->LevelCompleteFtn();
        EXPECT_EQ(PlayerPrefs::GetInt("v_Cash"), 1000 + row.paid) << row.text;
        EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevels"), 1) << row.text;
        EXPECT_EQ(ErrorLines(), 0) << row.text;
    }
}

TEST_F(HudTest, RewardSaturatesInsteadOfWrapping) {
    OpenLevel();
    // This is 647 below the largest int, so adding 1500 has to stop at 2147483647; wrapping would
    // give a large negative balance.
    PlayerPrefs::SetInt("v_Cash", 2147483000);
    hud->LevelCompleteFtn();
    EXPECT_EQ(PlayerPrefs::GetInt("v_Cash"), 2147483647);
}

// --- level fail --------------------------------------------------------------

TEST_F(HudTest, LevelFailPausesAndShowsOnlyTheFailPanel) {
    OpenLevel();
    PlayerPrefs::SetInt("v_Cash", 10);
    const int clicks = Clicks();
    hud->LevelFailFtn();
    EXPECT_EQ(Time::timeScale(), kPaused);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_TRUE(Shown("HUD/FailPanel"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));  // callers hide it where they need to
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(PlayerPrefs::GetInt("v_Cash"), 10);
    // The key must not exist at all. Reading it would give 0 both for a missing key and for a
    // stored 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockLevels"));
}

// --- leaving the level -------------------------------------------------------

TEST_F(HudTest, NextLeadsToCropScreenAfterTheLastLevelOtherwiseToLevelScreen) {
    struct Row {
        int level;
        const char* scene;
    };
    // Level 8 alone leads to the crop screen. The test is for that exact number, so 9 goes to the
    // level screen just as 0 and 7 do.
    for (Row row : {Row{8, "3.0CropSel"}, Row{0, "3.1LevelsSelection"}, Row{7, "3.1LevelsSelection"},
                    Row{9, "3.1LevelsSelection"}}) {
        OpenLevel();
        PlayerPrefs::SetInt("currentLevel", row.level);
        hud->LevelCompleteFtn();
        const int clicks = Clicks();
        Press("HUD/CompletePanel/NextFtn");
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(engine->activeScene()->name, "LevelFrame");  // the load waits for the frame's end
        engine->RunFrame();
        EXPECT_TRUE(LoadedOrTried(row.scene)) << row.level;
    }
}

TEST_F(HudTest, MenuAndRestartLoadWithoutTouchingTimeScale) {
    OpenLevel();
    // The pause gives the scale a value that a reset by the menu handler would visibly change.
    Press("HUD/GamePlayGUI/PauseFtn");
    Press("HUD/PausePanel/MenuFtn");
    EXPECT_EQ(Time::timeScale(), kPaused);
    engine->RunFrame();
    EXPECT_TRUE(LoadedOrTried("1MainMenu"));

    OpenLevel();
    hud->LevelFailFtn();
    // Hides the HUD as a caller of LevelFailFtn may do, so the restart has to work without it.
    Find("HUD/GamePlayGUI")->SetActive(false);
    Press("HUD/FailPanel/RestartFtn");
    EXPECT_EQ(Time::timeScale(), kPaused);
    engine->RunFrame();
    EXPECT_EQ(engine->activeScene()->name, "LevelFrame");
    // The frame before swapped the scene; the new HUD starts in this one, so the scale is back at
    // 1 only now.
    engine->RunFrame();
    EXPECT_EQ(Time::timeScale(), 1);  // the reloaded HUD's start un-pauses
    EXPECT_FALSE(Shown("HUD/FailPanel"));
}

TEST_F(HudTest, RateUsOpensTheConfiguredStorePageAndClicks) {
    OpenLevel();
    Press("HUD/GamePlayGUI/PauseFtn");
    const int clicks = Clicks();
    Press("HUD/PausePanel/RateUsFtn");
    // Stops on any other count, since the lines below read the first entry.
    ASSERT_EQ(engine->openedUrls().size(), 1u);
    EXPECT_EQ(engine->openedUrls()[0], GameConfig::Current().gameStorePage);
    // The comparison above would also hold if both addresses were empty.
    EXPECT_FALSE(engine->openedUrls()[0].empty());
    EXPECT_EQ(Clicks(), clicks + 1);
}

// --- sound buttons -----------------------------------------------------------

TEST_F(HudTest, SoundButtonsSaveSwapAndSetTheVolume) {
    PlayerPrefs::SetString("Sounds", "SoundOn");
    OpenLevel();
    // Each button is named for the current state and switches to the other one, so pressing
    // SoundOnBtn mutes.
    Press("HUD/GamePlayGUI/SoundOnBtn");
    EXPECT_EQ(PlayerPrefs::GetString("Sounds"), "SoundOff");
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/SoundOnBtn"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/SoundOffBtn"));
    Press("HUD/GamePlayGUI/SoundOffBtn");
    EXPECT_EQ(PlayerPrefs::GetString("Sounds"), "SoundOn");
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/SoundOnBtn"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/SoundOffBtn"));
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(HudTest, MutedStaysMutedThroughResumeAndShopClose) {
    PlayerPrefs::SetString("Sounds", "SoundOn");
    OpenLevel();
    // Muting is stored, so it has to outlast two pauses that restore the volume from the stored
    // setting: the pause panel and the shop dialog.
    Press("HUD/GamePlayGUI/SoundOnBtn");
    Press("HUD/GamePlayGUI/PauseFtn");
    Press("HUD/PausePanel/ResumeFtn");
    EXPECT_EQ(AudioListener::volume(), 0);
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    Press("HUD/inappDlg/closeInappsDlg");
    EXPECT_EQ(AudioListener::volume(), 0);
}

// --- headlights --------------------------------------------------------------

TEST_F(HudTest, HeadlightButtonsCycleWithExactlyOneShown) {
    OpenLevel();
    const char* on = "HUD/GamePlayGUI/headLightOn";
    const char* high = "HUD/GamePlayGUI/headLightOnHighBeam";
    const char* off = "HUD/GamePlayGUI/headLightOff";
    // Each button hides itself and shows the next, in the order on, high beam, off and back to on.
    // If a step missed its hide or show, two buttons or none would be left.
    Press(on);
    EXPECT_FALSE(Shown(on));
    EXPECT_TRUE(Shown(high));
    EXPECT_FALSE(Shown(off));
    Press(high);
    EXPECT_FALSE(Shown(high));
    EXPECT_TRUE(Shown(off));
    Press(off);
    EXPECT_TRUE(Shown(on));
    EXPECT_FALSE(Shown(off));
    EXPECT_EQ(Clicks(), 0);
}

// --- shop dialog -------------------------------------------------------------

TEST_F(HudTest, ShopDialogPausesWithoutClickAndClosesToPlay) {
    PlayerPrefs::SetString("Sounds", "SoundOn");
    OpenLevel();
    // The dialog pauses and mutes like the pause button, but plays no click either on opening or
    // on closing.
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    EXPECT_TRUE(Shown("HUD/inappDlg"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/backBottom"));
    EXPECT_EQ(Time::timeScale(), kPaused);
    EXPECT_EQ(AudioListener::volume(), 0);
    Press("HUD/inappDlg/closeInappsDlg");
    EXPECT_FALSE(Shown("HUD/inappDlg"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/backBottom"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(Clicks(), 0);
}

// --- AddCash -----------------------------------------------------------------

TEST_F(HudTest, AddCashByLevelNumber) {
    OpenLevel();
    struct Row {
        int level, amount;
    };
    // Levels 1 to 9 pay 1000 + 500 * (level - 1), so level 4 gives 2500. A number outside that
    // range gives a flat 2000; that includes 0, although 0 is a valid currentLevel.
    const Row rows[] = {{1, 1000}, {2, 1500}, {3, 2000}, {4, 2500}, {5, 3000}, {6, 3500}, {7, 4000},
                        {8, 4500}, {9, 5000}, {0, 2000}, {10, 2000}, {-1, 2000}, {100, 2000}};
    for (const Row& row : rows) {
        // Starting from 7 tells adding apart from overwriting: level 1 must leave 1007, not 1000.
        PlayerPrefs::SetInt("v_Cash", 7);
        hud->AddCash(row.level);
        EXPECT_EQ(PlayerPrefs::GetInt("v_Cash"), 7 + row.amount) << row.level;
    }
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(HudTest, AddCashBoundToAButtonWithItsLevelArgument) {
    OpenLevel();
    PlayerPrefs::SetInt("v_Cash", 0);
    Press("HUD/GamePlayGUI/AddCash");  // bound with 3
    EXPECT_EQ(PlayerPrefs::GetInt("v_Cash"), 2000);
}

// --- without a click player ---------------------------------------------------

TEST_F(HudTest, HandlersWorkWithoutAClickPlayer) {
    OpenLevel("LevelFrameBare");
    // Guards the premise: if a click player were present, the presses below would prove nothing.
    ASSERT_FALSE(ButtonClick::instance);
    Press("HUD/GamePlayGUI/PauseFtn");
    Press("HUD/PausePanel/ResumeFtn");
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace furrow::leveltest
