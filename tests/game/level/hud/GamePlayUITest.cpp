/*
 * Exercises the level HUD from start to exit: sound setting, back key, cash text, pausing,
 * completion and failure, scene changes, headlights, the shop dialog and cash rewards. Tests open
 * a scene, run a frame so that the HUD starts, then press buttons or call its public handlers.
 * Results are read from the state the handlers share: the key store, the time scale, the master
 * volume, panel visibility and the click count. Values that start reads must be stored before the
 * level opens, while those read by a handler can be set afterwards.
 */
#include "game/level/LevelFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/promo/GameConfig.hpp"

namespace furrow::leveltest {
namespace {

// The HUD slows time to this tiny positive scale instead of stopping it at 0. Tests compare it
// exactly, so it must equal the value the HUD sets.
constexpr float kPaused = 0.000001f;

class HudTest : public LevelTest {
protected:
    void OpenLevel(const std::string& scene = "LevelFrame") {
        Open(scene);
        // The HUD publishes its instance when it starts, which takes one frame. The pointer is
        // fetched again at each opening because the previous scene's HUD is gone by then.
        engine->RunFrame();
        hud = GamePlayUI::instance.get();
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_NE(hud, nullptr);
    }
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
        // Stored before the level opens because start reads it. The volume of 0.5 is a marker that
        // neither "SoundOn" (1) nor "SoundOff" (0) would leave in place.
        KeyStore::SetText("Sounds", row.sounds);
        Audio::SetMasterVolume(0.5f);
        OpenLevel();
        EXPECT_EQ(Audio::MasterVolume(), row.volume) << row.sounds;
        EXPECT_EQ(Shown("HUD/GamePlayGUI/SoundOnBtn"), row.onShown) << row.sounds;
        EXPECT_EQ(Shown("HUD/GamePlayGUI/SoundOffBtn"), row.offShown) << row.sounds;
    }
}

TEST_F(HudTest, StartUnpausesPublishesItselfAndLowersTheClick) {
    // Imitates a level that was left while paused; without the reset at start the new level would
    // stand almost still.
    Time::SetScale(kPaused);
    OpenLevel();
    EXPECT_EQ(Time::Scale(), 1);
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
    EXPECT_EQ(Time::Scale(), kPaused);
    Back();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, BackKeyOnCompleteOrFailPanelDoesNothing) {
    for (const char* panel : {"HUD/CompletePanel", "HUD/FailPanel"}) {
        OpenLevel();
        // The panel is switched on directly, without its handler, so time still runs at 1 and the
        // play HUD is still shown. Any pause or resume caused by the key would therefore be
        // visible.
        Find(panel)->SetActive(true);
        const int clicks = Clicks();
        Back();
        EXPECT_TRUE(Shown(panel)) << panel;
        EXPECT_FALSE(Shown("HUD/PausePanel")) << panel;
        EXPECT_TRUE(Shown("HUD/GamePlayGUI")) << panel;
        EXPECT_EQ(Time::Scale(), 1) << panel;
        EXPECT_EQ(Clicks(), clicks) << panel;
    }
}

TEST_F(HudTest, BackKeyWithPausePanelOverCompletePanelStillResumes) {
    OpenLevel();
    Find("HUD/CompletePanel")->SetActive(true);
    // With both panels up, the pause panel has to be considered before the complete panel, whose
    // presence alone makes the key do nothing.
    Find("HUD/PausePanel")->SetActive(true);
    Back();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, BackKeyClosesTheShopDialogFirst) {
    OpenLevel();
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    ASSERT_TRUE(Shown("HUD/inappDlg"));
    Back();
    EXPECT_FALSE(Shown("HUD/inappDlg"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/backBottom"));
    // One key press closes one layer: the same press must not go on to pause the game that has
    // just resumed.
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, BackKeyWhileAStationHidesTheHudDoesNothing) {
    OpenLevel();
    // With the play HUD hidden and no panel open, the key has nothing to close and must not open
    // the pause panel over the station's view.
    Find("HUD/GamePlayGUI")->SetActive(false);
    Back();
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, BackKeyActsOnReleaseNotOnPress) {
    OpenLevel();
    engine->input().PressKey(27);
    // Press and release fall in separate frames, so the frame that sees just the press can be
    // checked by itself.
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
    // Covers zero, a value long enough to show that digits are not grouped, and a negative balance
    // with its sign.
    for (int v : {0, 1234567, -250}) {
        KeyStore::SetInt("v_Cash", v);
        engine->RunFrame();
        EXPECT_EQ(cash->text, std::to_string(v));
    }
    // The text is refreshed per frame and not by game time, so it keeps up although the time scale
    // is nearly zero.
    Press("HUD/GamePlayGUI/PauseFtn");
    KeyStore::SetInt("v_Cash", 42);
    engine->RunFrame();
    EXPECT_EQ(cash->text, "42");
}

TEST_F(HudTest, CashTextSetElsewhereShowsTheBalanceAgainOnTheNextFrame) {
    OpenLevel();
    auto* cash = Comp<Text>("HUD/GamePlayGUI/cashText");
    KeyStore::SetInt("v_Cash", 42);
    engine->RunFrame();
    // The text is compared with the balance itself, not with the last value the HUD wrote: the
    // balance stays 42 throughout, and each foreign text must still be replaced.
    for (const char* other : {"x", "", "420"}) {
        cash->text = other;
        engine->RunFrame();
        EXPECT_EQ(cash->text, "42");
    }
}

// --- pause and resume --------------------------------------------------------

TEST_F(HudTest, PauseAndResumeUnderEachSoundsValue) {
    struct Row {
        const char* sounds;
        float afterResume;
    };
    // Resume gives volume 1 for the exact text "SoundOn" and 0 for anything else, including an
    // empty value. This differs from start, which leaves the volume alone for unknown texts.
    for (Row row : {Row{"SoundOn", 1}, Row{"SoundOff", 0}, Row{"", 0}, Row{"Loud", 0}}) {
        OpenLevel();
        // Written after the level has started, so resume has to read the store at that moment and
        // cannot rely on what start saw.
        KeyStore::SetText("Sounds", row.sounds);
        const int clicks = Clicks();
        Press("HUD/GamePlayGUI/PauseFtn");
        EXPECT_EQ(Time::Scale(), kPaused);
        EXPECT_EQ(Audio::MasterVolume(), 0);
        EXPECT_TRUE(Shown("HUD/PausePanel"));
        EXPECT_FALSE(Shown("HUD/GamePlayGUI"));
        Press("HUD/PausePanel/ResumeFtn");
        EXPECT_EQ(Time::Scale(), 1) << row.sounds;
        EXPECT_EQ(Audio::MasterVolume(), row.afterResume) << row.sounds;
        EXPECT_FALSE(Shown("HUD/PausePanel"));
        EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
        EXPECT_EQ(Clicks(), clicks + 2) << row.sounds;
    }
}

TEST_F(HudTest, PausedGameHoldsNamedCalls) {
    KeyStore::SetText("ControlMode", "Bogus");
    OpenLevel();
    Press("HUD/GamePlayGUI/PauseFtn");
    engine->RunFrames(120);  // two seconds of frames, a few microseconds of game time
    // Named calls wait in game time. At the paused scale, 120 frames add about 2 microseconds, far
    // too little for the call to come due.
    EXPECT_TRUE(hud->HasPendingCall("justForDelay"));
}

// --- level complete ----------------------------------------------------------

TEST_F(HudTest, LevelCompleteUnlockTable) {
    struct Row {
        int currentLevel, before, after;
        bool corn;
    };
    // The unlock value rises by one only when it equals the level played and is below 8: 7 and 7
    // give 8, but replaying level 3 with 5 unlocked changes nothing, nor does level 5 with 3. Corn
    // depends on the stored value being 8 and not on the level, as the row with level 2 shows.
    const Row rows[] = {
        {0, 0, 1, false}, {3, 5, 5, false}, {7, 7, 8, false}, {8, 8, 8, true}, {2, 8, 8, true}, {5, 3, 3, false},
    };
    for (const char* crop : {"Wheat", "Corn", ""}) {
        for (const Row& row : rows) {
            // Clears the previous row's corn flag and cash, which would otherwise carry over into
            // this row's checks.
            KeyStore::DeleteAll();
            OpenLevel();
            // Each crop has its own key; an empty crop name leaves the bare key "UnlockLevels".
            const std::string key = std::string("UnlockLevels") + crop;
            KeyStore::SetText("Crop", crop);
            KeyStore::SetInt("currentLevel", row.currentLevel);
            KeyStore::SetInt(key, row.before);
            KeyStore::SetInt("v_Cash", 100);
            hud->LevelCompleteFtn();
            EXPECT_EQ(KeyStore::GetInt(key), row.after) << crop << " level " << row.currentLevel;
            EXPECT_EQ(KeyStore::GetText("unLockCorn"), row.corn ? "true" : "") << crop << row.currentLevel;
            EXPECT_EQ(KeyStore::GetInt("v_Cash"), 1600);  // the panel's reward text is 1500
            // Completion leaves the level number as it is, because the Next button still reads it
            // to choose the screen.
            EXPECT_EQ(KeyStore::GetInt("currentLevel"), row.currentLevel);
        }
    }
}

TEST_F(HudTest, LevelCompletePausesShowsThePanelAndPlaysNoClick) {
    OpenLevel();
    const int clicks = Clicks();
    hud->LevelCompleteFtn();
    EXPECT_EQ(Time::Scale(), kPaused);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI"));
    // Unlike the pause button, completion is called by the game and not by a press, so the click
    // count stays put.
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(HudTest, EighthLevelOpensTheNinthThenTheNextCompletionOpensCorn) {
    OpenLevel();
    KeyStore::SetText("Crop", "Wheat");
    KeyStore::SetInt("currentLevel", 7);
    KeyStore::SetInt("UnlockLevelsWheat", 7);
    hud->LevelCompleteFtn();
    EXPECT_EQ(KeyStore::GetInt("UnlockLevelsWheat"), 8);
    // The first call turns 7 into 8, and corn stays locked because the test for 8 must see the
    // value from before that step. The second call finds 8 and opens corn.
    EXPECT_FALSE(KeyStore::Has("unLockCorn"));
    hud->LevelCompleteFtn();  // every call repeats every step
    EXPECT_EQ(KeyStore::GetText("unLockCorn"), "true");
    EXPECT_EQ(KeyStore::GetInt("UnlockLevelsWheat"), 8);
    // Two calls pay the panel's 1500 twice; completion does not remember that it has already paid.
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 3000);
}

TEST_F(HudTest, CropsKeepSeparateUnlockValues) {
    OpenLevel();
    KeyStore::SetText("Crop", "Corn");
    KeyStore::SetInt("UnlockLevelsWheat", 4);
    // The level number and the corn value are both absent and read as 0, so they match and corn
    // moves to 1.
    hud->LevelCompleteFtn();
    EXPECT_EQ(KeyStore::GetInt("UnlockLevelsCorn"), 1);
    EXPECT_EQ(KeyStore::GetInt("UnlockLevelsWheat"), 4);
}

TEST_F(HudTest, RewardTextThatIsNoWholeNumberPaysNothingButUnlocksStillRun) {
    struct Row {
        const char* text;
        int paid;
    };
    // Surrounding white space and a sign are accepted, but the whole text must be one number that
    // fits an int. "1,500" therefore pays 0 and not 1, and "12.5" does not pay 12.
    for (Row row : {Row{" 250\n", 250}, Row{"+10", 10}, Row{"-5", -5}, Row{"1,500", 0}, Row{"", 0},
                    Row{"12.5", 0}, Row{"99999999999", 0}, Row{"coins", 0}}) {
        KeyStore::DeleteAll();
        OpenLevel();
        Comp<Text>("HUD/CompletePanel/rewardCashText")->text = row.text;
        KeyStore::SetInt("v_Cash", 1000);
        hud->LevelCompleteFtn();
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), 1000 + row.paid) << row.text;
        // A refused text must neither throw nor end the handler early, since the unlock step is
        // still expected to run.
        EXPECT_EQ(KeyStore::GetInt("UnlockLevels"), 1) << row.text;
        EXPECT_EQ(ErrorLines(), 0) << row.text;
    }
}

TEST_F(HudTest, RewardSaturatesInsteadOfWrapping) {
    OpenLevel();
    KeyStore::SetInt("v_Cash", 2147483000);
    // 2147483000 + 1500 would be 2147484500, which is 853 above the int maximum, so the balance
    // stops at the maximum.
    hud->LevelCompleteFtn();
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 2147483647);
}

// --- level fail --------------------------------------------------------------

TEST_F(HudTest, LevelFailPausesAndShowsOnlyTheFailPanel) {
    OpenLevel();
    KeyStore::SetInt("v_Cash", 10);
    const int clicks = Clicks();
    hud->LevelFailFtn();
    EXPECT_EQ(Time::Scale(), kPaused);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_TRUE(Shown("HUD/FailPanel"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));  // callers hide it where they need to
    EXPECT_EQ(Clicks(), clicks);
    // Failing neither pays nor creates an unlock key, so a failed level leaves progress as it was.
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 10);
    EXPECT_FALSE(KeyStore::Has("UnlockLevels"));
}

// --- leaving the level -------------------------------------------------------

TEST_F(HudTest, NextLeadsToCropScreenAfterTheLastLevelOtherwiseToLevelScreen) {
    struct Row {
        int level;
        const char* scene;
    };
    // The crop screen is tied to level 8 exactly, the ninth level counted from 0; 9 goes to the
    // level screen just like 0 and 7.
    for (Row row : {Row{8, "3.0CropSel"}, Row{0, "3.1LevelsSelection"}, Row{7, "3.1LevelsSelection"},
                    Row{9, "3.1LevelsSelection"}}) {
        OpenLevel();
        KeyStore::SetInt("currentLevel", row.level);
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
    Press("HUD/GamePlayGUI/PauseFtn");
    Press("HUD/PausePanel/MenuFtn");
    // Leaving does not restore time. The scale stays paused until a level HUD starts again, so a
    // screen loaded this way begins at the paused scale.
    EXPECT_EQ(Time::Scale(), kPaused);
    engine->RunFrame();
    EXPECT_TRUE(LoadedOrTried("1MainMenu"));

    OpenLevel();
    hud->LevelFailFtn();
    // The fail handler leaves the play HUD shown, so the test hides it as a caller would.
    Find("HUD/GamePlayGUI")->SetActive(false);
    Press("HUD/FailPanel/RestartFtn");
    EXPECT_EQ(Time::Scale(), kPaused);
    engine->RunFrame();
    EXPECT_EQ(engine->activeScene()->name, "LevelFrame");
    // The first frame ends with the load and the second one starts the new HUD, so the time scale
    // can be checked only after both. The scene keeps its name, so the hidden fail panel and the
    // restored scale are what show that it was reloaded.
    engine->RunFrame();
    EXPECT_EQ(Time::Scale(), 1);  // the reloaded HUD's start un-pauses
    EXPECT_FALSE(Shown("HUD/FailPanel"));
}

TEST_F(HudTest, RateUsOpensTheConfiguredStorePageAndClicks) {
    OpenLevel();
    Press("HUD/GamePlayGUI/PauseFtn");
    const int clicks = Clicks();
    Press("HUD/PausePanel/RateUsFtn");
    // Stops the test before openedUrls()[0] is read if no page, or more than one, was opened.
    ASSERT_EQ(engine->openedUrls().size(), 1u);
    EXPECT_EQ(engine->openedUrls()[0], GameConfig::Current().gameStorePage);
    // Without this check, an unset page would pass the comparison above as two equal empty texts.
    EXPECT_FALSE(engine->openedUrls()[0].empty());
    EXPECT_EQ(Clicks(), clicks + 1);
}

// --- sound buttons -----------------------------------------------------------

TEST_F(HudTest, SoundButtonsSaveSwapAndSetTheVolume) {
    KeyStore::SetText("Sounds", "SoundOn");
    OpenLevel();
    // The buttons are named after the current state, not the action: pressing SoundOnBtn turns the
    // sound off and brings up SoundOffBtn.
    Press("HUD/GamePlayGUI/SoundOnBtn");
    EXPECT_EQ(KeyStore::GetText("Sounds"), "SoundOff");
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/SoundOnBtn"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/SoundOffBtn"));
    Press("HUD/GamePlayGUI/SoundOffBtn");
    EXPECT_EQ(KeyStore::GetText("Sounds"), "SoundOn");
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/SoundOnBtn"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/SoundOffBtn"));
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(HudTest, MutedStaysMutedThroughResumeAndShopClose) {
    KeyStore::SetText("Sounds", "SoundOn");
    OpenLevel();
    Press("HUD/GamePlayGUI/SoundOnBtn");
    Press("HUD/GamePlayGUI/PauseFtn");
    Press("HUD/PausePanel/ResumeFtn");
    // Pausing sets the volume to 0 for everyone, so resume must take it from the saved setting and
    // not simply put it back to 1. Closing the shop dialog follows the same rule.
    EXPECT_EQ(Audio::MasterVolume(), 0);
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    Press("HUD/inappDlg/closeInappsDlg");
    EXPECT_EQ(Audio::MasterVolume(), 0);
}

// --- headlights --------------------------------------------------------------

TEST_F(HudTest, HeadlightButtonsCycleWithExactlyOneShown) {
    OpenLevel();
    const char* on = "HUD/GamePlayGUI/headLightOn";
    const char* high = "HUD/GamePlayGUI/headLightOnHighBeam";
    const char* off = "HUD/GamePlayGUI/headLightOff";
    // Each press hides its own button and shows the next: on, high beam, off, then on again. These
    // buttons play no click, unlike the sound buttons.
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
    KeyStore::SetText("Sounds", "SoundOn");
    OpenLevel();
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    EXPECT_TRUE(Shown("HUD/inappDlg"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/backBottom"));
    EXPECT_EQ(Time::Scale(), kPaused);
    // The dialog mutes and slows the game just as the pause panel does, but hides only the
    // backBottom group, and closing it brings that group back.
    EXPECT_EQ(Audio::MasterVolume(), 0);
    Press("HUD/inappDlg/closeInappsDlg");
    EXPECT_FALSE(Shown("HUD/inappDlg"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/backBottom"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_EQ(Clicks(), 0);
}

// --- AddCash -----------------------------------------------------------------

TEST_F(HudTest, AddCashByLevelNumber) {
    OpenLevel();
    struct Row {
        int level, amount;
    };
    // Levels 1 to 9 pay 500 plus 500 per level, so 1 gives 1000 and 9 gives 5000. Numbers outside
    // that range, including 0 and negative ones, fall back to 2000.
    const Row rows[] = {{1, 1000}, {2, 1500}, {3, 2000}, {4, 2500}, {5, 3000}, {6, 3500}, {7, 4000},
                        {8, 4500}, {9, 5000}, {0, 2000}, {10, 2000}, {-1, 2000}, {100, 2000}};
    for (const Row& row : rows) {
        // Starting from 7 shows that the amount is added to the balance and does not replace it.
        KeyStore::SetInt("v_Cash", 7);
        hud->AddCash(row.level);
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), 7 + row.amount) << row.level;
    }
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(HudTest, AddCashBoundToAButtonWithItsLevelArgument) {
    OpenLevel();
    KeyStore::SetInt("v_Cash", 0);
    Press("HUD/GamePlayGUI/AddCash");  // bound with 3
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 2000);
}

// --- without a click player ---------------------------------------------------

TEST_F(HudTest, HandlersWorkWithoutAClickPlayer) {
    OpenLevel("LevelFrameBare");
    // Confirms that the bare scene has no click player; with one present, the rest of the test
    // would prove nothing about handlers that have to do without it.
    ASSERT_FALSE(ButtonClick::instance);
    Press("HUD/GamePlayGUI/PauseFtn");
    Press("HUD/PausePanel/ResumeFtn");
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
    EXPECT_EQ(Clicks(), 0);
    // A handler that failed on the absent player could still have switched the panels, so the
    // error log is checked as well.
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace furrow::leveltest
