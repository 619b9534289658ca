/*
 * Checks hired field workers from the saved hire count to their walking and picking cycle. Opening
 * a level reads the count, starts one worker plus one per hire and divides the time left among
 * them. A hire during play, by coins or by a watched video, saves the new count, starts the next
 * worker and halves the remaining time. Progress is measured from the time left after the latest
 * division, so a hire sets it back to 00%. The cycle tests record animation cues from the engine's
 * trace, subscribed before the level opens.
 */
#include <set>
#include <string>
#include <vector>

#include "game/level/FieldFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/hud/LevelsTimer.hpp"
#include "game/level/workers/PickerManager.hpp"
#include "game/level/workers/farmerPickSetter.hpp"
#include "kit/ads/AdsSimulator.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/waypoint/WaypointMover.hpp"

namespace furrow::leveltest {
namespace {

constexpr const char* kScene = "WorkersHarvester";  // a harvester scene: with corn, the picking level

class WorkersTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // No rewarded video is available by default, so a test that wants one has to make it ready
        // itself.
        AdsSimulator::SetFill(AdFormat::RewardedVideo, false);
    }
    // Opens the level with that many saved hires and runs to just after the start-up step.
    void OpenLevel(int hires, const char* crop = "Corn") {
        KeyStore::SetInt("pickerNum", hires);
        KeyStore::SetText("Crop", crop);
        Open(kScene);
        RunToStartUp();
    }
    void RunToStartUp() {
        engine->RunFrame();
        // Worker 1 starts whatever the number of hires, which makes it a sign that the start-up
        // step has run.
        ASSERT_TRUE(RunUntil([&] { return Worker(1).startWorking; }, 1.0));
    }
    farmerPickSetter& Worker(int i) const { return *Comp<farmerPickSetter>("picker" + std::to_string(i)); }
    // Lists the workers in rising order, so the result can be compared directly with a literal
    // list.
    std::vector<int> Working() const {
        std::vector<int> out;
        for (int i = 1; i <= 4; ++i)
            if (Worker(i).startWorking) out.push_back(i);
        return out;
    }
    float LevelTime() const { return LevelsTimer::instance->levelTime; }
    void SetLevelTime(float t) const { LevelsTimer::instance->levelTime = t; }
    std::string Progress() const { return Comp<Text>("HUD/myText")->text; }
    PickerManager& Manager() const { return *PickerManager::instance; }
};

TEST(PickerProgress, NearestWholePercentDoneWithTwoDigits) {
    struct Row {
        float left, base;
        const char* text;
    };
    // The share done is 100 * (1 - left / base): 99.5 left of 100 is 0.5 and rounds up to 01%,
    // while 99.6 left is 0.4 and gives 00%. With 0.5 left of 199.8 it is 99.75, shown as 100%
    // before the time is quite up. More time left than the base gives a negative figure, with no
    // clamping.
    for (Row row : {Row{100, 100, "00%"}, Row{63, 100, "37%"}, Row{50, 100, "50%"}, Row{99.5f, 100, "01%"},
                    Row{99.6f, 100, "00%"}, Row{36.6f, 100, "63%"}, Row{0.5f, 199.8f, "100%"},
                    Row{0, 150, "100%"}, Row{120, 100, "-20%"}})
        EXPECT_EQ(PickerManager::ProgressText(row.left, row.base), row.text)
            << row.left << " of " << row.base;
}

TEST_F(WorkersTest, StartUpStartsAWorkerPerHireAndDividesTheTimeLeft) {
    struct Row {
        int hires;
        std::vector<int> working;
        float factor;
        bool dialogShown;
    };
    // Counts above the last hire (an older save) mean all four; a negative count means none.
    for (const Row& row :
         {Row{0, {1}, 1, true}, Row{1, {1, 2}, 0.5f, true}, Row{2, {1, 2, 3}, 1.0f / 3, true},
          Row{3, {1, 2, 3, 4}, 0.25f, false}, Row{7, {1, 2, 3, 4}, 0.25f, false}, Row{-2, {1}, 1, true}}) {
        OpenLevel(row.hires);
        // 600 s of which 0.5 s ran before the step.
        EXPECT_NEAR(LevelTime(), 599.5f * row.factor, 0.05f) << row.hires;
        EXPECT_EQ(Working(), row.working) << row.hires;
        EXPECT_EQ(Shown("HUD/pickerDlg"), row.dialogShown) << row.hires;
        // The saved count is left as it was found, so 7 stays 7 and -2 stays -2 although the level
        // uses a value within its limits.
        EXPECT_EQ(KeyStore::GetInt("pickerNum"), row.hires);
        // The movers and the progress text catch up one frame after the start-up step.
        engine->RunFrame();
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Comp<WaypointMover>("picker" + std::to_string(i))->isMoving(), Worker(i).startWorking)
                << row.hires << " worker " << i;
        EXPECT_EQ(Progress(), "00%") << row.hires;
    }
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(WorkersTest, TwoHiresSavedGiveThreeWorkersAndAThirdOfTheTime) {
    OpenLevel(2);
    // 599.5 / 3 = 199.83.
    EXPECT_NEAR(LevelTime(), 199.8f, 0.05f);
    EXPECT_EQ(Working(), (std::vector<int>{1, 2, 3}));
}

TEST_F(WorkersTest, ExactlyOneThousandCoinsHiresTheSecondWorkerAndHalvesTheTimeLeft) {
    KeyStore::SetInt("v_Cash", 1000);
    OpenLevel(0);
    const float base = LevelTime();
    // Moves the level to half done, so that the return to 00% after the hire can be seen.
    SetLevelTime(base / 2);
    engine->RunFrame();
    EXPECT_EQ(Progress(), "50%");
    const float before = LevelTime();
    Press("HUD/pickerDlg/purchasePicker");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 0);
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 1);
    // Compared with the time just before the press and not with the base: the hire halves what is
    // left, and time already worked stays counted.
    EXPECT_FLOAT_EQ(LevelTime(), before / 2);
    EXPECT_EQ(Working(), (std::vector<int>{1, 2}));
    engine->RunFrame();
    EXPECT_EQ(Progress(), "00%");
    EXPECT_TRUE(Comp<WaypointMover>("picker2")->isMoving());
    EXPECT_TRUE(Shown("HUD/pickerDlg"));
}

TEST_F(WorkersTest, OneCoinShortChangesNothing) {
    KeyStore::SetInt("v_Cash", 999);
    OpenLevel(0);
    // At half done, a hire wrongly taken would show in the progress text as well as in the time.
    SetLevelTime(LevelTime() / 2);
    engine->RunFrame();
    const float before = LevelTime();
    Press("HUD/pickerDlg/purchasePicker");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 999);
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 0);
    EXPECT_EQ(LevelTime(), before);
    EXPECT_EQ(Working(), std::vector<int>{1});
    engine->RunFrame();
    EXPECT_EQ(Progress(), "50%");
    EXPECT_FALSE(Shown("HUD/pickerDlg/noCashDlg"));  // this component shows no message
}

TEST_F(WorkersTest, AWatchedVideoHiresOneMoreWorkerForNoCoins) {
    KeyStore::SetInt("v_Cash", 300);
    OpenLevel(1);
    const float before = LevelTime();
    // Made ready only after the level is open, which overrides the missing fill from SetUp for
    // this test.
    AdsSimulator::SetVideoAdsReady(true);
    Press("HUD/pickerDlg/watchVideo");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 1);  // nothing until the video ends
    const double start = engine->now();
    ASSERT_TRUE(
        RunUntil([] { return KeyStore::GetInt("pickerNum") == 2; }, AdsSimulator::adDuration() + 1));
    const auto elapsed = static_cast<float>(engine->now() - start);
    EXPECT_EQ(Working(), (std::vector<int>{1, 2, 3}));
    // Going from two workers to three still halves the time left, unlike start-up, which divides
    // by the number of workers. The upper bound is for a clock that stood still during the video,
    // the lower one for a clock that ran all the way through it, with 0.02 s to spare.
    EXPECT_LE(LevelTime(), before / 2);
    EXPECT_GE(LevelTime(), (before - elapsed) / 2 - 0.02f);
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 300);
    // Leaves time for a second reward, if there were one, to raise the count to 3.
    engine->RunFor(1);
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 2);  // one grant per video
}

TEST_F(WorkersTest, NoVideoReadyShowsTheToastAndHiresNobody) {
    OpenLevel(0);
    // Clears earlier toasts, so the count of one below belongs to this press.
    AndroidBridge::Reset();
    Press("HUD/pickerDlg/watchVideo");
    engine->RunFor(3);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 0);
    EXPECT_EQ(Working(), std::vector<int>{1});
    // Toasts are handled on another thread, so the list is read only after that thread has caught
    // up.
    AndroidBridge::WaitForUiThread();
    ASSERT_EQ(AndroidBridge::toasts().size(), 1u);
    EXPECT_EQ(AndroidBridge::toasts()[0].text, "Sorry,video is not ready ,please wait !");
}

TEST_F(WorkersTest, TheThirdHireHidesTheDialogAndNoFurtherHireIsTaken) {
    // Enough for two hires at 1000 each. The 1500 left over show that the later refusal depends on
    // the number of workers and not on the coins.
    KeyStore::SetInt("v_Cash", 2500);
    OpenLevel(2);
    const float before = LevelTime();
    Press("HUD/pickerDlg/purchasePicker");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 1500);
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 3);
    EXPECT_FALSE(Shown("HUD/pickerDlg"));
    EXPECT_EQ(Working(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(LevelTime(), before / 2);
    // All four at work: a hire reached some other way takes no coins and changes nothing.
    const float after = LevelTime();
    // Called directly because the dialog with its buttons is hidden by now.
    Manager().purchasePicker();
    Manager().onRewardedVideoSuccess();
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 1500);
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 3);
    EXPECT_EQ(LevelTime(), after);
}

TEST_F(WorkersTest, HiresAreKeptForTheNextLevel) {
    KeyStore::SetInt("v_Cash", 1000);
    OpenLevel(0);
    Press("HUD/pickerDlg/purchasePicker");
    Open(kScene);  // the next corn picking level
    RunToStartUp();
    EXPECT_EQ(KeyStore::GetInt("pickerNum"), 1);
    EXPECT_EQ(Working(), (std::vector<int>{1, 2}));
    // The new level starts from its full time and divides it by two workers; the halving from the
    // level before is not applied on top.
    EXPECT_NEAR(LevelTime(), 599.5f / 2, 0.05f);
}

TEST_F(WorkersTest, FourWorkersFinishTheCornPickingLevelInAQuarterOfTheTime) {
    KeyStore::SetInt("v_Cash", 0);
    OpenLevel(3);
    EXPECT_NEAR(LevelTime(), 149.9f, 0.05f);
    engine->RunFor(140);
    EXPECT_FALSE(Shown("HUD/CompletePanel"));
    // 149.9 - 140 leaves 9.9 s, which is 6.6 percent of the base, so 93.4 is shown as 93%.
    EXPECT_EQ(Progress(), "93%");
    // Completing pauses the game, so run by frames.
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/CompletePanel"); }, 10.5));
    engine->RunFrame();
    EXPECT_EQ(Progress(), "100%");
}

TEST_F(WorkersTest, WithWheatTheTimeIsStillDividedButNoProgressIsShown) {
    OpenLevel(2, "Wheat");
    EXPECT_NEAR(LevelTime(), 299.5f / 3, 0.05f);  // the scene's own limit: not the picking level
    engine->RunFor(2);
    EXPECT_EQ(Progress(), "");
}

// --- the worker's cycle ------------------------------------------------------------

class WorkerCycleTest : public WorkersTest {
protected:
    void SetUp() override {
        WorkersTest::SetUp();
        // The subscription is on the engine's trace and is made before a level opens, so it also
        // catches the cues of the start-up step. Animators are looked up when an event arrives,
        // since none of the scene's workers exist yet at this point.
        id = engine->trace().Subscribe([this](const TraceEvent& e) {
            if (e.kind != TraceKind::Note || e.subject != "anim") return;
            for (int i = 1; i <= 4; ++i)
                if (e.object == Comp<Animator>("picker" + std::to_string(i) + "/body"))
                    cues[i].push_back({e.time, std::string(e.detail.substr(e.detail.find(": ") + 2))});
        });
    }
    void TearDown() override {
        // The callback holds this fixture's pointer, so it is removed before the base class takes
        // the engine down.
        engine->trace().Unsubscribe(id);
        WorkersTest::TearDown();
    }
    struct Cue {
        double time;
        std::string line;
    };
    int id = 0;
    // Indexed by worker number from 1 to 4; slot 0 stays empty.
    std::vector<Cue> cues[5];
};

TEST_F(WorkerCycleTest, WalksFiveSecondsThenPicksSixAndWalksOneForEver) {
    OpenLevel(0);
    const auto& c = cues[1];
    // Adding up the waits, the seventh cue comes at about 25.15 s and an eighth not before 26.15
    // s, so 26 s gives exactly seven.
    engine->RunFor(26);
    // Each step lasts from the frame it starts in (waits end on a frame, so up to one frame more).
    const std::vector<std::pair<double, std::string>> expected{
        {0, "crossfade walkingm 0.1"},   {5, "crossfade pickCrop 0.1"},    {6.05, "crossfade walkingm 0.1"},
        {1, "crossfade pickCrop 0.1"},   {6.05, "crossfade walkingm 0.1"}, {1, "crossfade pickCrop 0.1"},
        {6.05, "crossfade walkingm 0.1"}};
    ASSERT_EQ(c.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(c[i].line, expected[i].second) << i;
        if (i > 0) {
            // The expected gap is set half a frame above the nominal one with half a frame of
            // tolerance, so it accepts from 0 to 1/60 s over the nominal wait, and nothing
            // shorter.
            EXPECT_NEAR(c[i].time - c[i - 1].time, expected[i].first + 0.5 / 60, 0.5 / 60 + 1e-6) << i;
        }
    }
    EXPECT_TRUE(cues[2].empty());  // not hired
}

TEST_F(WorkerCycleTest, HoldsStillWhilePickingAndWalksAtTwoInBetween) {
    OpenLevel(0);
    const double t0 = engine->now();
    // Runs on to t seconds after the start and returns the position there. Time cannot go back, so
    // the calls have to use rising values.
    auto at = [&](double t) {
        engine->RunFor(t0 + t - engine->now());
        return Find("picker1")->transform()->position();
    };
    const Vector3 p5 = at(5.1);
    EXPECT_NEAR(Vector3::Distance(Find("cornRow/p0")->transform()->position(), p5), 7.5f,
                0.1f);  // 5 s at 1.5
    // Picking lasts from 5 to about 11.05 s, so 5.1 and 10.9 s both fall inside it and the
    // position must be identical.
    EXPECT_EQ(at(10.9), p5);
    const Vector3 p12 = at(12.1);
    // One second of walking at 2 units per second lies between the two samples. The next pick
    // lasts from about 12.05 to 18.1 s, which covers the last check at 18 s.
    EXPECT_NEAR(Vector3::Distance(p5, p12), 2.0f, 0.1f);
    EXPECT_EQ(at(18.0), p12);
}

TEST_F(WorkerCycleTest, AWorkerToldTwiceStartsOneCycle) {
    OpenLevel(0);
    engine->RunFor(2);
    Manager().startPicker1();
    // Ends at 12 s, just before the pick cue due at about 12.05 s, so a single cycle has given
    // three cues.
    engine->RunFor(10);
    // Walk at the start, pick at 5 s, walk at 11.05 s: nothing doubled.
    ASSERT_EQ(cues[1].size(), 3u);
    EXPECT_EQ(cues[1][1].line, "crossfade pickCrop 0.1");
    EXPECT_TRUE(Worker(1).once);
}

TEST_F(WorkerCycleTest, WorkersMoveOutOfStep) {
    OpenLevel(3);
    std::set<float> speeds;
    for (int i = 1; i <= 4; ++i) {
        const float s = Comp<Animator>("picker" + std::to_string(i) + "/body")->speed;
        EXPECT_GE(s, 0.8f);
        EXPECT_LE(s, 1.4f);
        speeds.insert(s);
    }
    // The set drops equal speeds, so this asks for at least two different ones and still passes if
    // some workers happen to match.
    EXPECT_GT(speeds.size(), 1u);
}

}  // namespace
}  // namespace furrow::leveltest
