/*
 * Checks on which thread and in which frame ad client events reach their handlers, with the test
 * thread driving the engine frame by frame. By default handlers run on a callback thread, so the
 * tests pass what they hear to a Handover or count it in an atomic. They look at the outcome after
 * running further frames, since an event raised in one frame is expected on the main thread in the
 * next. The last two tests cover a client that outlives its engine and a first use from another
 * thread.
 */
#include <atomic>
#include <stdexcept>

#include "AdsTestSupport.hpp"
#include "kit/ads/InterstitialAd.hpp"
#include "kit/ads/RewardedVideoAd.hpp"
#include "kit/ads/VideoAds.hpp"

namespace furrow::adstest {
namespace {

class AdsThreadTest : public AdsTestBase {};

TEST_F(AdsThreadTest, EventsAreRaisedOffTheMainThreadAndReachItInOrderByTheNextFrame) {
    Handover h(*engine);
    RewardedVideoAd video("rewarded-unit");
    video.OnAdLoaded.Add([&] { h.Raised("loaded"); });
    video.OnAdOpening.Add([&] { h.Raised("opening"); });
    video.OnUserEarnedReward.Add([&](const AdReward&) { h.Raised("reward"); });
    video.OnAdClosed.Add([&] { h.Raised("closed"); });

    video.LoadAd(AdRequest{});
    const std::uint64_t loadedIn = RunUntil([&] { return video.IsLoaded(); });
    // Ends the test on a 0 before Show() and the frame sums below rely on the value.
    ASSERT_NE(loadedIn, 0u);
    video.Show();
    // Show() is called between two frames, so the coming frame counts as the one it was shown in.
    // If the load was seen in frame 60, shownIn is 61 and the opening is expected in 62.
    const std::uint64_t shownIn = engine->frame() + 1;
    const std::uint64_t endedIn = RunUntil([&] { return !video.IsShowing(); });
    ASSERT_NE(endedIn, 0u);
    // The reward and the closing are raised in endedIn and cross over a frame later; without this
    // frame they would be absent from the arrivals.
    engine->RunFrame();

    ASSERT_EQ(h.arrivals.size(), 4u);
    EXPECT_EQ(h.arrivals[0].what, "loaded");
    EXPECT_EQ(h.arrivals[0].frame, loadedIn + 1);
    EXPECT_EQ(h.arrivals[1].what, "opening");
    EXPECT_EQ(h.arrivals[1].frame, shownIn + 1);
    EXPECT_EQ(h.arrivals[2].what, "reward");
    EXPECT_EQ(h.arrivals[2].frame, endedIn + 1);
    EXPECT_EQ(h.arrivals[3].what, "closed");
    EXPECT_EQ(h.arrivals[3].frame, endedIn + 1);
    for (const auto& id : h.threads()) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, h.threads().front());  // one callback thread
    }
}

TEST_F(AdsThreadTest, EventsOfTwoClientsDueInOneFrameArriveInTheOrderTheyWereRaised) {
    Handover h(*engine);
    InterstitialAd inter("inter-unit");
    RewardedVideoAd video("video-unit");
    inter.OnAdLoaded.Add([&] { h.Raised("interstitial"); });
    video.OnAdLoaded.Add([&] { h.Raised("video"); });
    video.OnAdFailedToLoad.Add([&](const AdError&) { h.Raised("video failed"); });
    // The video is requested first although it was constructed second, so the order checked below
    // follows the requests and not the construction.
    video.LoadAd(AdRequest{});
    inter.LoadAd(AdRequest{});
    // Fill goes off after LoadAd() and the video still fails: the outcome is settled when the load
    // falls due, not when it is asked for.
    AdsSimulator::SetFill(AdFormat::RewardedVideo, false);
    engine->RunFor(1.5);
    ASSERT_EQ(h.arrivals.size(), 2u);
    EXPECT_EQ(h.arrivals[0].what, "video failed");
    EXPECT_EQ(h.arrivals[1].what, "interstitial");
    EXPECT_EQ(h.arrivals[0].frame, h.arrivals[1].frame);
}

TEST_F(AdsThreadTest, WithTheMainThreadOptionHandlersRunOnTheMainThreadAtTheNextFrame) {
    AdsPlugin::SetRaiseEventsOnMainThread(true);
    InterstitialAd inter("inter-unit");
    // A plain vector is enough here, because with the option on the handler runs on the thread
    // that reads it.
    std::vector<std::pair<std::thread::id, std::uint64_t>> seen;
    inter.OnAdLoaded.Add([&] { seen.emplace_back(std::this_thread::get_id(), engine->frame()); });
    inter.LoadAd(AdRequest{});
    const std::uint64_t loadedIn = RunUntil([&] { return inter.IsLoaded(); });
    engine->RunFrame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, std::this_thread::get_id());
    EXPECT_EQ(seen[0].second, loadedIn + 1);
}

TEST_F(AdsThreadTest, AHandlerThatThrowsIsReportedAndTheThreadGoesOn) {
    InterstitialAd inter("inter-unit");
    // Atomic because the callback thread increments it while the main thread owns it.
    std::atomic<int> closed{0};
    inter.OnAdLoaded.Add([] { throw std::runtime_error("handler broke"); });
    // The closing is raised after the throw, so a count of 1 shows that later events still get
    // through.
    inter.OnAdClosed.Add([&] { ++closed; });
    inter.LoadAd(AdRequest{});
    engine->RunFor(1.2);
    inter.Show();
    engine->RunFor(2.2);
    EXPECT_EQ(closed.load(), 1);
    bool reported = false;
    for (const auto& l : engine->logLines())
        reported =
            reported || (l.level == LogLevel::Error && l.text.find("handler broke") != std::string::npos);
    EXPECT_TRUE(reported);
}

TEST_F(AdsThreadTest, AnEngineEndingMidShowJoinsTheThreadAndTheNextEngineStartsAfresh) {
    auto video = std::make_unique<RewardedVideoAd>("video-unit");
    std::atomic<int> events{0};
    video->OnAdLoaded.Add([&] { ++events; });
    video->OnAdClosed.Add([&] { ++events; });
    // Far longer than the half second run below, so the show cannot end by itself before the
    // engine does.
    AdsSimulator::SetAdDuration(30);
    video->LoadAd(AdRequest{});
    engine->RunFor(1.1);
    video->Show();
    engine->RunFor(0.5);
    Start(Platform::Android);  // the first engine goes with the show under way
    // Only the load was counted: ending the engine raises no closing event.
    EXPECT_EQ(events.load(), 1);
    // The 30 set above went with the old engine; a new one starts from the default of 2.
    EXPECT_DOUBLE_EQ(AdsSimulator::adDuration(), 2.0);
    EXPECT_FALSE(video->IsShowing());
    EXPECT_FALSE(video->IsLoaded());
    video->LoadAd(AdRequest{});  // the client carries on in the new engine
    engine->RunFor(1.1);
    EXPECT_TRUE(video->IsLoaded());
    // One load in each engine makes two; the interrupted show adds nothing.
    EXPECT_EQ(events.load(), 2);
}

// Before the main thread has used the ads kit, another thread's use binds nothing and changes nothing
// the engine sees; the main thread's first use says so in the log.
TEST_F(AdsThreadTest, FirstUseFromAnotherThreadDoesNothingAndIsLogged) {
    std::thread other([] { VideoAds::Initialize("game-from-elsewhere", false); });
    other.join();
    EXPECT_EQ(engine->FindByPath("AdsDriver"), nullptr);
    // This is the main thread's first use and it builds the driver, which is why the same lookup
    // gives null before it and an object after it. Keep the three checks in this order.
    EXPECT_FALSE(VideoAds::isInitialized());
    EXPECT_NE(engine->FindByPath("AdsDriver"), nullptr);
    bool logged = false;
    // The logged count of 1 is the single Initialize() call made on the other thread.
    for (const auto& l : engine->logLines())
        logged = logged || (l.level == LogLevel::Warning && l.text.find("ads: 1 use(s) from another thread") == 0);
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace furrow::adstest
