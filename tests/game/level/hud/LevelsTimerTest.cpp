/*
 * Drives field scenes frame by frame and checks what the level countdown and the finish trigger do
 * to the HUD, the time scale, the master volume and the saved cash. A timer test opens a scene,
 * lets a frame run, fetches the LevelsTimer instance and then writes levelTime directly, so that
 * it starts close to the point of interest instead of waiting for minutes. The countdown ends at
 * 0.5, not at zero, and in most levels leads to a dialog offering more time for a video. Stored
 * keys such as Crop and secondloadTex are written before the scene opens, and the state after the
 * first frame already reflects them.
 */
#include "game/level/FieldFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/field/LandChecker.hpp"
#include "game/level/hud/LevelComplete.hpp"
#include "game/level/hud/LevelsTimer.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "kit/ads/AdsSimulator.hpp"

namespace furrow::leveltest {
namespace {

// Time scale expected while the level is paused. It is compared with exact equality, so the
// literal must give the same float as the one the game sets.
constexpr float kPaused = 0.000001f;

class TimerTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // No fill for rewarded video at the start, so pressing the reward button plays nothing
        // unless a test makes an ad ready itself, as the watched-video test does.
        AdsSimulator::SetFill(AdFormat::RewardedVideo, false);
    }
    void OpenTimer(const std::string& scene = "FieldTimer") {
        Open(scene);
        engine->RunFrame();
        timer = LevelsTimer::instance.get();
        ASSERT_NE(timer, nullptr);
    }
    // Runs frames until the countdown has timed out (at most the given seconds).
    void RunOut(float seconds) {
        // The bound is 60 frames a second plus 10 spare, so RunOut(1) runs at most 70 frames here.
        // The loop ends early once levelTime is down to 0.5, and one more frame follows.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 10 && timer->levelTime > 0.5f; ++i) engine->RunFrame();
        engine->RunFrame();
    }
    std::string TimeText() const { return Comp<Text>("HUD/GamePlayGUI/timeText")->text; }
    // Places a kinematic object and lets the physics see it there.
    void Move(const std::string& path, Vector3 to) {
        // A position set by hand reaches the trigger only when physics steps, so 0.05 s follow.
        // Tests that measure a delay after a move have to count that time in.
        Find(path)->transform()->SetPosition(to);
        engine->RunFor(0.05);
    }
    LevelsTimer* timer = nullptr;
};

TEST(LevelsTimerFormat, MinutesAndRoundedSeconds) {
    struct Row {
        float seconds;
        const char* text;
    };
    // Seconds are rounded before they are split into minutes, so the carry works: 59.7 becomes 60
    // and prints 1:00, where rounding after the split would give 0:60. A value just below zero
    // prints without a minus sign.
    for (Row row : {Row{125.3f, "2:05"}, Row{9.6f, "0:10"}, Row{0.49f, "0:00"}, Row{300, "5:00"}, Row{60.4f, "1:00"},
                    Row{59.7f, "1:00"}, Row{119.5f, "2:00"}, Row{59.4f, "0:59"}, Row{600, "10:00"}, Row{-0.3f, "0:00"}})
        EXPECT_EQ(LevelsTimer::FormatTime(row.seconds), row.text) << row.seconds;
}

TEST_F(TimerTest, CountsDownOnGameTimeAndShowsTheRest) {
    OpenTimer();
    // The extra sixtieth is what one frame takes away, which leaves 125.3 on the count and 2:05 in
    // the text.
    timer->levelTime = 125.3f + 1.0f / 60;
    engine->RunFrame();
    EXPECT_EQ(TimeText(), "2:05");
    const float before = timer->levelTime;
    Time::SetScale(kPaused);
    engine->RunFor(0.000001 * 30);  // half a second of real frames
    // The paused clock still creeps, hence a tolerance instead of equality.
    EXPECT_NEAR(timer->levelTime, before, 1e-4f);
}

TEST_F(TimerTest, ATextSetElsewhereShowsTheCountAgainOnTheNextFrame) {
    OpenTimer();
    timer->levelTime = 125.3f + 1.0f / 60;
    engine->RunFrame();
    ASSERT_EQ(TimeText(), "2:05");
    // The rounded second stays 125 over the next frame, so a timer that wrote its text only when
    // the second changes would leave the x standing.
    Comp<Text>("HUD/GamePlayGUI/timeText")->SetText("x");
    engine->RunFrame();
    EXPECT_EQ(TimeText(), "2:05");
}

TEST_F(TimerTest, TimeOutPausesShowsTheOfferAndHidesTheVehicleHudOnce) {
    OpenTimer();
    engine->RunFor(0.2);  // the HUD's own 0.1 s hide has passed
    // Shown again by hand after that hide, so the later check proves that the time-out hid it.
    Find("vehicleHud")->SetActive(true);
    timer->levelTime = 1;
    RunOut(1);
    EXPECT_EQ(timer->levelTime, 0.5f);
    EXPECT_EQ(Time::Scale(), kPaused);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_TRUE(Shown("HUD/rewardedVideoDlg"));
    EXPECT_FALSE(Shown("vehicleHud"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));  // the HUD root is left alone
    // Armed once: closing the dialog by hand does not bring it back.
    Find("HUD/rewardedVideoDlg")->SetActive(false);
    engine->RunFrames(5);
    EXPECT_FALSE(Shown("HUD/rewardedVideoDlg"));
}

TEST_F(TimerTest, ALimitOfHalfASecondTimesOutOnTheFirstFrame) {
    Open("FieldTimer");
    // The count starts on the threshold itself, so the time-out cannot depend on an earlier frame
    // having seen it above 0.5.
    Find("LevelsTimer")->GetComponent<LevelsTimer>()->levelTime = 0.5f;
    engine->RunFrame();
    EXPECT_TRUE(Shown("HUD/rewardedVideoDlg"));
}

TEST_F(TimerTest, WatchedVideoGivesSixtySecondsAndTheOfferComesBack) {
    KeyStore::SetText("Sounds", "SoundOn");
    OpenTimer();
    AdsSimulator::SetVideoAdsReady(true);
    timer->levelTime = 1;
    RunOut(1);
    const int cash = KeyStore::GetInt("v_Cash");
    Press("HUD/rewardedVideoDlg/timeReward");
    EXPECT_TRUE(Shown("HUD/rewardedVideoDlg"));  // nothing until the video ends
    // Waits for the simulated video without fixing its length; the 600 frames keep a reward that
    // never comes from hanging the test.
    for (int i = 0; i < 600 && Shown("HUD/rewardedVideoDlg"); ++i) engine->RunFrame();
    EXPECT_FALSE(Shown("HUD/rewardedVideoDlg"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(Shown("vehicleHud"));
    // 60 s from the grant, not 60.5.
    EXPECT_LE(timer->levelTime, 60.0f);
    EXPECT_GT(timer->levelTime, 59.9f);
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), cash);
    // The time-out fires once per arming, so a second offer shows that the grant armed it again.
    RunOut(61);
    EXPECT_TRUE(Shown("HUD/rewardedVideoDlg"));
    EXPECT_EQ(Time::Scale(), kPaused);
}

TEST_F(TimerTest, NoVideoReadyKeepsTheDialogAndThePause) {
    OpenTimer();
    timer->levelTime = 1;
    RunOut(1);
    Press("HUD/rewardedVideoDlg/timeReward");
    engine->RunFor(0.000001 * 300);
    EXPECT_TRUE(Shown("HUD/rewardedVideoDlg"));
    EXPECT_EQ(Time::Scale(), kPaused);
    EXPECT_EQ(timer->levelTime, 0.5f);
}

TEST_F(TimerTest, DecliningFailsTheLevelWithTheVehicleHudShownAndPaysNothing) {
    // A balance other than zero, so that both a payment and a reset would show.
    KeyStore::SetInt("v_Cash", 700);
    OpenTimer();
    timer->levelTime = 1;
    RunOut(1);
    Press("HUD/rewardedVideoDlg/rewardedVideoClose");
    EXPECT_FALSE(Shown("HUD/rewardedVideoDlg"));
    EXPECT_TRUE(Shown("HUD/FailPanel"));
    EXPECT_TRUE(Shown("vehicleHud"));
    EXPECT_FALSE(Shown("HUD/CompletePanel"));
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 700);
}

TEST_F(TimerTest, NoVideoMessageHidesTwoSecondsOfGameTimeLater) {
    OpenTimer();
    timer->noVideoDlgFtn();
    EXPECT_TRUE(Shown("HUD/noVideoDlg"));
    Time::SetScale(kPaused);
    engine->RunFor(0.000001 * 180);
    EXPECT_TRUE(Shown("HUD/noVideoDlg"));
    Time::SetScale(1);
    // The paused stretch hardly counts towards the delay, so 1.9 s and then 2.05 s of normal time
    // lie on either side of the two-second mark.
    engine->RunFor(1.9);
    EXPECT_TRUE(Shown("HUD/noVideoDlg"));
    engine->RunFor(0.15);
    EXPECT_FALSE(Shown("HUD/noVideoDlg"));
}

TEST_F(TimerTest, CornPickingLevelRunsSixHundredSecondsAndCompletesOnTimeOut) {
    KeyStore::SetText("Crop", "Corn");
    KeyStore::SetInt("v_Cash", 100);
    Open("FieldHarvester");
    // The reward comes from this text: 100 saved plus 1000 gives the 1100 expected below.
    Comp<Text>("HUD/CompletePanel/rewardCashText")->text = "1000";
    engine->RunFrame();
    timer = LevelsTimer::instance.get();
    // Corn replaces the scene's own limit, which is 300 when the same scene runs with Wheat.
    EXPECT_NEAR(timer->levelTime, 600, 0.1f);
    timer->levelTime = 1;
    RunOut(1);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
    EXPECT_FALSE(Shown("HUD/rewardedVideoDlg"));
    EXPECT_EQ(Time::Scale(), kPaused);
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 1100);
    EXPECT_EQ(KeyStore::GetInt("UnlockLevelsCorn"), 1);
    // Once per scene, even when armed again.
    timer->GrantTimeReward();
    // From 0.6 the threshold is about six frames away, so 0.2 s are enough for a second time-out.
    timer->levelTime = 0.6f;
    engine->RunFor(0.2);
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 1100);
}

TEST_F(TimerTest, WheatHarvesterLevelKeepsTheSceneLimit) {
    KeyStore::SetText("Crop", "Wheat");
    OpenTimer("FieldHarvester");
    EXPECT_NEAR(timer->levelTime, 300, 0.1f);
}

// --- finish trigger ------------------------------------------------------------

TEST_F(TimerTest, FinishTriggerCountsOnlyVehicleTags) {
    OpenTimer();
    Move("Crate", {0, 1, 50});
    Move("Tractor", {0, 1, 55.5f});  // only its implement collider, tagged "landCultivate", is inside
    engine->RunFor(0.3);
    // Shows that both objects really reached the trigger, so the missing panel is due to their
    // tags and not to a miss.
    EXPECT_EQ(PhysicsWorld::Of(*engine)->triggerPairCount(), 2u);  // both are in the trigger
    EXPECT_FALSE(Shown("HUD/CompletePanel"));
    Move("Truck", {0, 1, 50});  // tagged "GameController"
    // Move has used 0.05 s of the 0.1 s delay; the next 0.1 s carry it past.
    EXPECT_FALSE(Shown("HUD/CompletePanel"));
    engine->RunFor(0.1);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
}

TEST_F(TimerTest, FinishTriggerCompletesAPointOneSecondAfterThePlayerEnters) {
    OpenTimer();
    // Set directly, because Move would use up half of the delay being measured.
    Find("Tractor")->transform()->SetPosition({0, 1, 50});
    engine->RunFor(0.02);
    EXPECT_FALSE(Shown("HUD/CompletePanel"));
    engine->RunFor(0.1);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
}

TEST_F(TimerTest, HarvesterFinishWithAllCropLoadedCompletes) {
    KeyStore::SetText("secondloadTex", "false");
    OpenTimer("FieldHarvester");
    EXPECT_TRUE(LevelComplete::instance->allCropPicked);
    Move("Tractor", {0, 1, 50});
    engine->RunFor(0.1);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
}

TEST_F(TimerTest, HarvesterFinishBeforeLoadingSendsThePlayerToTheLoadingScene) {
    for (const char* value : {"true", "nothing", ""}) {
        KeyStore::SetText("secondloadTex", value);
        OpenTimer("FieldHarvester");
        EXPECT_FALSE(LevelComplete::instance->allCropPicked) << value;
        // The count is static and given a value other than zero, so the reset on entering the
        // trigger can be seen.
        LandChecker::harvestCount = 42;
        Move("Tractor", {0, 1, 50});
        EXPECT_FALSE(Shown("HUD/GamePlayGUI")) << value;
        EXPECT_EQ(Audio::MasterVolume(), 0) << value;
        EXPECT_EQ(LandChecker::harvestCount, 0) << value;
        // With the 0.05 s from Move this makes 0.95 s, just short of the one-second wait; the next
        // 0.2 s pass it.
        engine->RunFor(0.9);
        EXPECT_EQ(engine->activeScene()->name, "FieldHarvester") << value;
        engine->RunFor(0.2);
        EXPECT_TRUE(LoadedOrTried("13Level8LoadWheat")) << value;
        EXPECT_FALSE(Shown("HUD/CompletePanel")) << value;
    }
}

TEST_F(TimerTest, HomeButtonFailsTheLevelWithTheVehicleHudShown) {
    OpenTimer();
    engine->RunFor(0.2);
    Find("HUD/quitPanel")->SetActive(true);
    Press("HUD/quitPanel/CloseThis");
    EXPECT_FALSE(Shown("HUD/quitPanel"));
    EXPECT_TRUE(Shown("vehicleHud"));
    EXPECT_TRUE(Shown("HUD/FailPanel"));
    EXPECT_EQ(Time::Scale(), kPaused);
}

}  // namespace
}  // namespace furrow::leveltest
