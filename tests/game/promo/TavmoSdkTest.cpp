/*
 * Checks the ad gateway against simulated ad services: which of two services plays a rewarded
 * video, when the reward callback runs, when interstitials load, and how one gateway lives on
 * across scenes. Toasts and the watch cooldown are covered too. Most ad tests set the simulator
 * first and open the scene afterwards, because the first video load begins during start-up. Loads
 * and shows finish only as engine frames run, so their results are checked after RunFor. Toasts
 * are made on a separate UI thread and are read after waiting for it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/frontend/DeviceClock.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "kit/ads/AdsSimulator.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

using Video = AdFormat;

const std::string kNotReady(TavmoSdk::kVideoNotReady);

// Waits first, because a toast is made on the UI thread and might not be recorded yet when the
// call that asked for it has returned. Only exact matches of the text count.
std::size_t ToastsOf(const std::string& text) {
    AndroidBridge::WaitForUiThread();
    std::size_t n = 0;
    for (const auto& t : AndroidBridge::toasts()) n += t.text == text ? 1u : 0u;
    return n;
}

class GatewayTest : public PromoTest {
protected:
    // The gateway scene after its start-up and the first plug-in video load have completed.
    void OpenStarted() {
        Open("PromoGateway");
        // The start-up runs in the first frame and a load takes one second by default, so 1.5
        // seconds cover both. A shorter run could leave the video still loading.
        engine->RunFor(1.5);
    }
};

// --- rewarded-video routing -------------------------------------------------------------------

struct Route {
    const char* name;
    bool packageReady;
    bool pluginLoaded;
    // The id is cleared after the start-up, so it affects only the load that the button press
    // might start.
    bool videoIdEmpty;
    // Expected:
    std::vector<std::string> packageShows;
    int pluginShows;
    std::size_t toasts;
    // Loads begun by the press alone, without the one made at start-up.
    int pluginLoadsStarted;
    std::size_t grants;
};

class RoutingTest : public GatewayTest, public ::testing::WithParamInterface<Route> {};

TEST_P(RoutingTest, ServesFromTheReadyServiceOrEndsWithTheToast) {
    const Route& r = GetParam();
    // Set before the scene opens, since this decides whether the start-up load fills. With false
    // that load fails and the press finds no plug-in video.
    AdsSimulator::SetFill(Video::RewardedVideo, r.pluginLoaded);
    AdsSimulator::SetVideoAdsReady(r.packageReady);
    OpenStarted();
    if (r.videoIdEmpty) TavmoSdk::adVideoId.clear();
    // The start-up has already made a load, so the check below compares against this count.
    const int loadsBefore = AdsSimulator::loadCount(Video::RewardedVideo);

    ASSERT_TRUE(Press("Offers/Watch"));

    EXPECT_EQ(AdsSimulator::videoAdsShows(), r.packageShows);
    EXPECT_EQ(AdsSimulator::showCount(Video::RewardedVideo), r.pluginShows);
    EXPECT_EQ(ToastsOf(kNotReady), r.toasts);
    EXPECT_EQ(AdsSimulator::loadCount(Video::RewardedVideo) - loadsBefore, r.pluginLoadsStarted);
    // Gives a shown video time to end, since the reward is granted at its end and not at the
    // press.
    engine->RunFor(3);
    EXPECT_EQ(RewardProbe::Count("button"), r.grants);
}

// The package wins when both services are ready, and the plug-in serves only when the package is
// not. In the Neither row the press gives one toast and starts one new load. In the EmptyVideoId
// row the toast still comes but the load count stays the same.
INSTANTIATE_TEST_SUITE_P(
    Gateway, RoutingTest,
    ::testing::Values(Route{"BothReady", true, true, false, {"rewardedVideo"}, 0, 0, 0, 1},
                      Route{"PluginOnly", false, true, false, {}, 1, 0, 0, 1},
                      Route{"Neither", false, false, false, {}, 0, 1, 1, 0},
                      Route{"EmptyVideoId", false, false, true, {}, 0, 1, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GatewayTest, TheToastIsALongToastWithTheNotReadyText) {
    AdsSimulator::SetFill(Video::RewardedVideo, false);
    OpenStarted();
    TavmoSdk::ShowVideoAd(RewardProbe::GrantFor("code"));
    AndroidBridge::WaitForUiThread();
    EXPECT_EQ(AndroidBridge::toasts(), (std::vector<ToastRecord>{{kNotReady, AndroidBridge::kLengthLong}}));
}

TEST_F(GatewayTest, BothReadyLeavesThePluginVideoLoadedForALaterRequest) {
    AdsSimulator::SetVideoAdsReady(true);
    OpenStarted();
    ASSERT_TRUE(Press("Offers/Watch"));
    engine->RunFor(3);
    // With the package switched off, the next request has to go to the plug-in. Its video was
    // loaded at start-up and not used by the first press, so a single plug-in show follows.
    AdsSimulator::SetVideoAdsReady(false);
    TavmoSdk::ShowVideoAd(RewardProbe::GrantFor("later"));
    EXPECT_EQ(AdsSimulator::showCount(Video::RewardedVideo), 1);
    engine->RunFor(3);
    EXPECT_EQ(RewardProbe::Count("button"), 1u);
    EXPECT_EQ(RewardProbe::Count("later"), 1u);
}

TEST_F(GatewayTest, ADroppedCallbackNeverRunsAndTheNextPressShowsTheLoadedVideo) {
    AdsSimulator::SetFill(Video::RewardedVideo, false);
    OpenStarted();
    AdsSimulator::SetFill(Video::RewardedVideo, true);
    ASSERT_TRUE(Press("Offers/Watch"));  // toast, and a load that now fills
    // Long enough for the new load to fill and for a video to play, so a callback kept from the
    // failed press would have been paid by now.
    engine->RunFor(4);
    EXPECT_EQ(RewardProbe::Grants().size(), 0u);
    EXPECT_EQ(AdsSimulator::showCount(Video::RewardedVideo), 0);

    // Served by the load that the failed press started. The toast count stays at 1, from that
    // first press.
    TavmoSdk::ShowVideoAd(RewardProbe::GrantFor("again"));
    engine->RunFor(3);
    EXPECT_EQ(RewardProbe::Count("again"), 1u);
    EXPECT_EQ(ToastsOf(kNotReady), 1u);
}

TEST_F(GatewayTest, NoLoadFollowsAShownPluginVideoUntilARequestFindsNone) {
    OpenStarted();
    TavmoSdk::ShowVideoAd(RewardProbe::GrantFor("first"));
    engine->RunFor(5);
    // This one load is from the start-up. Showing and closing the video adds none, so the second
    // request finds nothing, gives the toast and brings the count to 2.
    EXPECT_EQ(AdsSimulator::loadCount(Video::RewardedVideo), 1);
    TavmoSdk::ShowVideoAd(RewardProbe::GrantFor("second"));
    EXPECT_EQ(AdsSimulator::loadCount(Video::RewardedVideo), 2);
    EXPECT_EQ(ToastsOf(kNotReady), 1u);
}

TEST_F(GatewayTest, AVideoClosedEarlyPaysNothing) {
    AdsSimulator::SetRewardedEnding(AdEnding::ClosedEarly);
    OpenStarted();
    ASSERT_TRUE(Press("Offers/Watch"));
    engine->RunFor(3);
    // The video was shown, so there is no toast, but it closes without the reward event and the
    // callback is not run.
    EXPECT_EQ(AdsSimulator::showCount(Video::RewardedVideo), 1);
    EXPECT_EQ(RewardProbe::Grants().size(), 0u);
    EXPECT_EQ(ToastsOf(kNotReady), 0u);
}

TEST_F(GatewayTest, ARequestBeforeTheStartUpEndsWithTheToastAndStartsNoLoad) {
    Open("PromoGateway");  // objects awake; the start-up comes with the next frame
    // With an id set by hand, an empty id cannot be the reason that no load starts. What is
    // lacking is the start-up, which comes with the first frame.
    TavmoSdk::adVideoId = "ca-app-pub-0000000000000000/1000000003";
    TavmoSdk::ShowVideoAd(RewardProbe::GrantFor("early"));
    EXPECT_EQ(AdsSimulator::loadCount(Video::RewardedVideo), 0);
    EXPECT_EQ(ToastsOf(kNotReady), 1u);
}

// --- the video-ads package's results ----------------------------------------------------------

struct Outcome {
    const char* name;
    ShowResult result;
    LogLevel level;
    const char* line;
    // How often the button's reward callback must run: 1 for a finished video and 0 for the other
    // results.
    std::size_t grants;
};

class PackageResultTest : public GatewayTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(PackageResultTest, OnlyAFinishedVideoPays) {
    const Outcome& o = GetParam();
    AdsSimulator::SetVideoAdsReady(true);
    // Fixes the result before the show, which the simulator then reports once the video is over.
    AdsSimulator::SetVideoAdsResult(o.result);
    OpenStarted();
    ASSERT_TRUE(Press("Offers/Watch"));
    EXPECT_EQ(LogCount(LogLevel::Info, "Showing ad now..."), 1u);
    engine->RunFor(3);
    EXPECT_EQ(LogCount(o.level, o.line), 1u);
    EXPECT_EQ(RewardProbe::Count("button"), o.grants);
    // A failed or skipped package video is a served request, so it does not end with the not-ready
    // toast.
    EXPECT_EQ(ToastsOf(kNotReady), 0u);
    EXPECT_EQ(AdsSimulator::showCount(Video::RewardedVideo), 0);  // not retried on the plug-in
}

INSTANTIATE_TEST_SUITE_P(Gateway, PackageResultTest,
                         ::testing::Values(Outcome{"Failed", ShowResult::Failed, LogLevel::Error,
                                                   "The ad failed to be shown.", 0},
                                           Outcome{"Skipped", ShowResult::Skipped, LogLevel::Warning,
                                                   "The ad was skipped before reaching the end.", 0},
                                           Outcome{"Finished", ShowResult::Finished, LogLevel::Info,
                                                   "The ad was successfully shown.", 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GatewayTest, ShowAdWhileNotReadyWarnsWithTheZoneAndStillReplacesTheHandlers) {
    OpenStarted();
    int finished = 0, continued = 0;
    TavmoSdk::ShowAd(
        "", [&] { ++finished; }, {}, {}, [&] { ++continued; });
    TavmoSdk::ShowAd("bonusZone");
    EXPECT_EQ(LogCount(LogLevel::Warning, "Unable to show ad. The ad placement zone default is not ready."),
              1u);
    EXPECT_EQ(LogCount(LogLevel::Warning, "Unable to show ad. The ad placement zone bonusZone is not ready."),
              1u);
    // Called directly, because neither ShowAd got as far as showing a video that could report a
    // result. It runs whatever handlers were stored last.
    TavmoSdk::HandleShowResult(ShowResult::Finished);
    EXPECT_EQ(finished, 0);  // the second call stored none
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(AdsSimulator::videoAdsShows().empty());
}

TEST_F(GatewayTest, AnUnknownResultRunsOnlyTheContinuation) {
    OpenStarted();
    std::vector<std::string> ran;
    TavmoSdk::ShowAd(
        "z", [&] { ran.push_back("finished"); }, [&] { ran.push_back("skipped"); },
        [&] { ran.push_back("failed"); }, [&] { ran.push_back("continue"); });
    const std::size_t lines = engine->logLines().size();
    // The value 7 matches none of the results handled by name, so none of their handlers runs and
    // nothing is logged, yet the continuation still runs.
    TavmoSdk::HandleShowResult(static_cast<ShowResult>(7));
    EXPECT_EQ(ran, (std::vector<std::string>{"continue"}));
    EXPECT_EQ(engine->logLines().size(), lines);
    // The handlers are still stored after the first result, so a second one runs them again: first
    // the handler for the result, then the continuation.
    TavmoSdk::HandleShowResult(ShowResult::Skipped);
    EXPECT_EQ(ran, (std::vector<std::string>{"continue", "skipped", "continue"}));
}

TEST_F(GatewayTest, EveryZoneGetsThePackagesOneAnswer) {
    OpenStarted();
    // The zone name makes no difference to readiness. Each call gives the same answer as the
    // package, with a name or without.
    for (bool ready : {false, true}) {
        AdsSimulator::SetVideoAdsReady(ready);
        EXPECT_EQ(TavmoSdk::IsReady("anything"), ready);
        EXPECT_EQ(TavmoSdk::IsReady("rewardedVideo"), ready);
        EXPECT_EQ(TavmoSdk::IsReady(), ready);
    }
}

// --- interstitial -----------------------------------------------------------------------------

TEST_F(GatewayTest, TheFirstInterstitialRequestOnlyLoadsAndEachCloseLoadsTheNext) {
    OpenStarted();
    EXPECT_EQ(AdsSimulator::loadCount(Video::Interstitial), 0);  // not loaded at start-up
    ASSERT_TRUE(Press("Offers/ShowInterstitial"));
    EXPECT_EQ(AdsSimulator::showCount(Video::Interstitial), 0);
    EXPECT_EQ(AdsSimulator::loadCount(Video::Interstitial), 1);

    // The load takes one second, so the interstitial is ready for the second press. A press before
    // that would find nothing to show.
    engine->RunFor(1.5);
    ASSERT_TRUE(Press("Offers/ShowInterstitial"));
    EXPECT_EQ(AdsSimulator::showCount(Video::Interstitial), 1);
    EXPECT_EQ(AdsSimulator::loadCount(Video::Interstitial), 1);
    // An interstitial stays up for two seconds. The next load starts when it closes, which is why
    // the count was still 1 right after the show.
    engine->RunFor(2.1);
    EXPECT_EQ(AdsSimulator::loadCount(Video::Interstitial), 2);
}

TEST_F(GatewayTest, AnInterstitialRequestBeforeTheClientExistsDoesNothing) {
    Open("PromoGateway");
    // No frame has run, so the start-up has not made the client yet. The request is not kept for
    // later either: the counts are still 0 after 1.5 seconds.
    TavmoSdk::Instance->ShowInterstitial();
    engine->RunFor(1.5);
    EXPECT_EQ(AdsSimulator::loadCount(Video::Interstitial), 0);
    EXPECT_EQ(AdsSimulator::showCount(Video::Interstitial), 0);
}

// --- life cycle -------------------------------------------------------------------------------

TEST_F(GatewayTest, StartUpRunsOnceAndMakesTheMoreGamesPanel) {
    Open("PromoGateway");
    engine->RunFrame();
    EXPECT_TRUE(TavmoSdk::IsAdInitDone);
    EXPECT_EQ(LogCount(LogLevel::Info, "Start InitSDK!"), 1u);
    EXPECT_TRUE(TavmoSdk::isInitialized());
    EXPECT_EQ(RootsNamed("MoreGamesPanel"), 1u);
    EXPECT_EQ(TavmoSdk::Instance->curMoreGameObj.get(), engine->FindByPath("MoreGamesPanel"));

    // Called again, only the panel is made again.
    TavmoSdk::Instance->OnInit();
    // IsAdInitDone guards the SDK part of OnInit, so there is still one log line and one video
    // load. Making the panel lies outside that guard, hence the second panel.
    EXPECT_EQ(LogCount(LogLevel::Info, "Start InitSDK!"), 1u);
    EXPECT_EQ(RootsNamed("MoreGamesPanel"), 2u);
    EXPECT_EQ(AdsSimulator::loadCount(Video::RewardedVideo), 1);
}

TEST_F(GatewayTest, ASecondGatewayRenamesAndRemovesItselfWithoutASecondStartUp) {
    Open("PromoGateway");
    engine->RunFrame();
    // Kept to prove that the same object survives the scene change, not merely some gateway.
    TavmoSdk* first = TavmoSdk::Instance.get();
    ASSERT_NE(first, nullptr);

    Open("PromoGatewaySecond");
    EXPECT_EQ(engine->FindByPath("Gateway"), nullptr);  // renamed at once
    EXPECT_EQ(RootsNamed("TavmoSdk"), 1u);              // the copy is on its way out
    engine->RunFrames(3);

    EXPECT_EQ(TavmoSdk::Instance.get(), first);
    EXPECT_EQ(first->sceneObject()->name, "TavmoSdk");
    std::size_t gateways = 0;
    // Counts by component, because a leftover copy under another name would escape a search by
    // name.
    for (SceneObject* g : engine->Roots()) gateways += g->GetComponent<TavmoSdk>() != nullptr ? 1u : 0u;
    EXPECT_EQ(gateways, 1u);
    EXPECT_EQ(LogCount(LogLevel::Info, "Start InitSDK!"), 1u);
    // The first scene's panel went with its scene, and the copy made none.
    EXPECT_EQ(RootsNamed("MoreGamesPanel"), 0u);
    EXPECT_EQ(AdsSimulator::loadCount(Video::RewardedVideo), 1);

    // The kept gateway still serves the new scene's buttons.
    engine->RunFor(1.5);
    // The video load began under the first scene and is not repeated, so this press also shows
    // that the load survived the scene change.
    ASSERT_TRUE(Press("Offers/Watch"));
    engine->RunFor(3);
    EXPECT_EQ(RewardProbe::Count("button"), 1u);
}

TEST_F(GatewayTest, NoGatewayLeavesInstanceEmpty) {
    EXPECT_FALSE(TavmoSdk::Instance);
    Open("PromoGateway");
    // The instance is set as soon as the scene is open. No frame is needed for it, unlike the SDK
    // start-up.
    EXPECT_TRUE(TavmoSdk::Instance);
}

TEST_F(GatewayTest, OpenMoreGameOpensThePrefixFollowedByTheName) {
    OpenStarted();
    TavmoSdk::Instance->OpenMoreGame();
    ASSERT_FALSE(engine->openedUrls().empty());
    EXPECT_EQ(engine->openedUrls().back(),
              "https://play.google.com/store/apps/developer?id=Example+Game+Studio");
}

// --- toast ------------------------------------------------------------------------------------

TEST_F(GatewayTest, ToastsRunOnTheUiThreadInOrderAndReleaseEveryHandle) {
    OpenStarted();
    // Taken after start-up, so the later comparison covers only the handles used by the toasts.
    const auto live = AndroidBridge::liveHandles();
    // The duration 1 in the expected records is Android's LENGTH_LONG. The records must come in
    // the order of the calls.
    TavmoSdk::showToast("one");
    TavmoSdk::showToast("");
    AndroidBridge::WaitForUiThread();
    // makeText succeeds only on the UI thread.
    EXPECT_EQ(AndroidBridge::toasts(), (std::vector<ToastRecord>{{"one", 1}, {"", 1}}));
    EXPECT_EQ(AndroidBridge::liveHandles(), live);
    EXPECT_EQ(AndroidBridge::failedCalls(), 0);
}

class ToastFailureTest : public GatewayTest, public ::testing::WithParamInterface<const char*> {};

// Each parameter names one class or method that a toast depends on, from finding the activity to
// the final show. Wherever the chain breaks, the handles taken up to then must be released and the
// caller must not notice.
TEST_P(ToastFailureTest, AFailingBridgeCallShowsNothingReachesNoCallerAndReleasesEveryHandle) {
    OpenStarted();
    const auto live = AndroidBridge::liveHandles();
    const std::size_t lines = engine->logLines().size();
    // Set after the start-up and after both counts are taken, so only the toast below meets the
    // failure.
    AndroidBridge::SetFailingCall(GetParam());
    TavmoSdk::showToast("lost");
    AndroidBridge::WaitForUiThread();
    // Gives an error handed back to the main thread a frame in which to reach the log, which must
    // not have grown.
    engine->RunFrame();
    EXPECT_TRUE(AndroidBridge::toasts().empty());
    EXPECT_GE(AndroidBridge::failedCalls(), 1);
    EXPECT_EQ(AndroidBridge::liveHandles(), live);
    EXPECT_EQ(engine->logLines().size(), lines);
}

INSTANTIATE_TEST_SUITE_P(Gateway, ToastFailureTest,
                         ::testing::Values("com.furrow.engine.GameActivity", "currentActivity",
                                           "runOnUiThread", "android.widget.Toast", "makeText", "show"),
                         [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "android.widget.Toast" becomes "android_widget_Toast".
                             std::string n = p.param;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

// --- watch cooldown ---------------------------------------------------------------------------

class CooldownTest : public GatewayTest {
protected:
    // An empty function takes the test's clock away. The source is set through a static call, so
    // it could otherwise reach into later tests.
    ~CooldownTest() override { DeviceClock::SetSource({}); }
    void SetNow(DeviceClock::TimePoint t) {
        // The time is captured by value, so the clock stands still until the next SetNow, however
        // many frames run.
        DeviceClock::SetSource([t] { return t; });
    }
    // A fixed starting point keeps the expected texts independent of the real date.
    const DeviceClock::TimePoint t0 = DeviceClock::TimePoint(std::chrono::seconds(1'800'000'000));
};

TEST_F(CooldownTest, RemainingTimeShowsMinutesAndSecondsOnly) {
    SetNow(t0);
    OpenStarted();
    TavmoSdk::SetLastWatchTime();  // next watch at t0 + 3600 s
    EXPECT_TRUE(KeyStore::Has("watchVideoTime"));

    struct Row {
        long long nowOffset;
        const char* text;
        bool over;
    };
    // Hours are dropped: at -65 the wait is 3665 s, or 1 h 1 min 5 s, and shows as 01:05. At 3475
    // it is 125 s, so 02:05. At exactly 3600 nothing remains, but the cooldown is over only past
    // that point. Beyond it minutes and seconds each carry their own sign: -1 s gives 00:-01 and
    // -61 s gives -01:-01.
    for (const Row& r : {Row{-65, "01:05", false}, Row{3600 - 125, "02:05", false}, Row{3600, "00:00", false},
                         Row{3601, "00:-01", true}, Row{3600 + 61, "-01:-01", true}}) {
        SetNow(t0 + std::chrono::seconds(r.nowOffset));
        EXPECT_EQ(TavmoSdk::GetCoolingDownTime(), r.text) << r.nowOffset;
        EXPECT_EQ(TavmoSdk::IsCoolingDownOver(), r.over) << r.nowOffset;
    }
}

TEST_F(CooldownTest, TheStartUpReadsTheSavedTimeAndFallsBackToNow) {
    SetNow(t0);
    OpenStarted();
    TavmoSdk::SetLastWatchTime();
    // The next watch is due at t0 + 3600 s, so 65 s before t0 the wait is 3665 s, shown as 01:05
    // without the hour.
    SetNow(t0 - std::chrono::seconds(65));
    TavmoSdk::IsAdInitDone = false;  // as in a new process with this save
    TavmoSdk::Instance->OnInit();
    EXPECT_EQ(TavmoSdk::GetCoolingDownTime(), "01:05");

    // A text that cannot be read as a date makes the next watch time equal to now. The wait is
    // then 0, which shows as 00:00 and does not yet count as over.
    KeyStore::SetText("watchVideoTime", "not a date");
    TavmoSdk::IsAdInitDone = false;
    TavmoSdk::Instance->OnInit();
    EXPECT_EQ(TavmoSdk::GetCoolingDownTime(), "00:00");
    EXPECT_FALSE(TavmoSdk::IsCoolingDownOver());
}

// --- off Android ------------------------------------------------------------------------------

class DesktopGatewayTest : public PromoTest {
protected:
    // Only the platform differs. The scene and the calls are the same as in the Android tests.
    DesktopGatewayTest() : PromoTest(Platform::Desktop) {}
};

TEST_F(DesktopGatewayTest, NoInterstitialNoToastButTheDeveloperPageOpens) {
    Open("PromoGateway");
    engine->RunFor(1.5);
    ASSERT_TRUE(Press("Offers/ShowInterstitial"));
    engine->RunFor(1.5);
    // On Android the first press would load and this one would show. Both counts staying at 0
    // rules out the load as well as the show.
    ASSERT_TRUE(Press("Offers/ShowInterstitial"));
    EXPECT_EQ(AdsSimulator::loadCount(Video::Interstitial), 0);
    EXPECT_EQ(AdsSimulator::showCount(Video::Interstitial), 0);

    TavmoSdk::showToast("hello");
    AndroidBridge::WaitForUiThread();
    EXPECT_TRUE(AndroidBridge::toasts().empty());
    EXPECT_EQ(AndroidBridge::failedCalls(), 0);  // not even tried

    TavmoSdk::Instance->OpenMoreGame();
    EXPECT_EQ(engine->openedUrls().size(), 1u);
}

}  // namespace
}  // namespace furrow::promo_test
