/*
 * Takes interstitial and rewarded-video ads through loading, showing, closing and destruction, and
 * checks the events they raise and their order. Watch attaches handlers that run on the callback
 * thread and append to one list behind a mutex, and Seen returns a copy of it. Ad time moves only
 * with the frames that a test runs, 60 to the second. Simulator settings and counts start afresh
 * with each engine, so a test changes them after Start.
 */
#include <atomic>
#include <string>
#include <vector>

#include "AdsTestSupport.hpp"
#include "kit/ads/InterstitialAd.hpp"
#include "kit/ads/RewardedVideoAd.hpp"

namespace furrow::adstest {
namespace {

class AdsPluginTest : public AdsTestBase {
protected:
    // Events as the callback thread raised them (the tick waits for that thread, so they are all
    // in by the end of the frame).
    void Watch(FullScreenAd& ad) {
        ad.OnAdLoaded.Add([this] { Push("loaded"); });
        ad.OnAdFailedToLoad.Add([this](const AdError& e) { Push("failed " + std::to_string(e.code)); });
        ad.OnAdClosed.Add([this] { Push("closed"); });
    }
    void Watch(RewardedVideoAd& ad) {
        // The cast selects the overload for the base class, which adds the three common handlers.
        // Without it this function would call itself without end.
        Watch(static_cast<FullScreenAd&>(ad));
        ad.OnUserEarnedReward.Add([this](const AdReward&) { Push("reward"); });
    }
    void Push(const std::string& s) {
        // Handlers push from the callback thread while the test reads from its own, so both sides
        // take the lock.
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(s);
    }
    std::vector<std::string> Seen() {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }

    std::mutex mutex;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(AdsPluginTest, ALoadFillsAfterOneSecondOfUnscaledTime) {
    InterstitialAd ad("unit");
    Watch(ad);
    ad.LoadAd(AdRequest{});
    EXPECT_TRUE(ad.IsLoading());
    // One second is 60 frames, so the ad is still loading after 59 and loaded after one more.
    engine->RunFrames(59);
    EXPECT_FALSE(ad.IsLoaded());
    engine->RunFrame();
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(Seen(), (Events{"loaded"}));
}

TEST_F(AdsPluginTest, LoadsThatDoNotFillFailAndMayBeTriedAgain) {
    RewardedVideoAd ad("unit");
    Watch(ad);
    AdsSimulator::SetFill(AdFormat::RewardedVideo, false);
    AdsSimulator::SetLoadLatency(0.5);
    ad.LoadAd(AdRequest{});
    // Just past the half-second latency set above. The failure leaves the ad neither loaded nor
    // loading, so the same object can load again.
    engine->RunFor(0.6);
    EXPECT_FALSE(ad.IsLoaded());
    AdsSimulator::SetFill(AdFormat::RewardedVideo, true);
    ad.LoadAd(AdRequest{});
    engine->RunFor(0.6);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(Seen(), (Events{"failed 3", "loaded"}));
    EXPECT_EQ(AdsSimulator::loadCount(AdFormat::RewardedVideo), 2);
}

TEST_F(AdsPluginTest, AnEmptyAdUnitNeverLoads) {
    InterstitialAd ad("");
    Watch(ad);
    ad.LoadAd(AdRequest{});
    engine->RunFor(1.1);
    // The failure code here is 1, against 3 for a load that does not fill, and it too arrives as
    // an event.
    EXPECT_EQ(Seen(), (Events{"failed 1"}));
}

TEST_F(AdsPluginTest, ALoadWhileLoadingOrLoadedIsIgnored) {
    InterstitialAd ad("unit");
    Watch(ad);
    ad.LoadAd(AdRequest{});
    ad.LoadAd(AdRequest{});
    engine->RunFor(1.1);
    // The second call came while the ad was loading, and this one comes when it is loaded. Neither
    // adds to the load count or raises another event.
    ad.LoadAd(AdRequest{});
    engine->RunFor(1.1);
    EXPECT_EQ(AdsSimulator::loadCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(Seen(), (Events{"loaded"}));
}

TEST_F(AdsPluginTest, ShowingUsesTheAdUpAndWithoutOneNothingShows) {
    InterstitialAd ad("unit");
    Watch(ad);
    ad.Show();
    EXPECT_EQ(AdsSimulator::showCount(AdFormat::Interstitial), 0);
    ad.LoadAd(AdRequest{});
    engine->RunFor(1.1);
    ad.Show();
    // The ad is used up when the show begins, not when it closes. The next Show therefore has
    // nothing to display, and the count stays at 1.
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_TRUE(ad.IsShowing());
    ad.Show();
    engine->RunFor(2.1);
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_EQ(AdsSimulator::showCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(Seen(), (Events{"loaded", "closed"}));
}

TEST_F(AdsPluginTest, HowARewardedVideoEndsDecidesItsEvents) {
    const std::pair<AdEnding, Events> table[] = {
        {AdEnding::Watched, {"loaded", "reward", "closed"}},
        {AdEnding::ClosedEarly, {"loaded", "closed"}},
    };
    for (const auto& [ending, expected] : table) {
        // A new engine for each row puts the simulator back to its defaults, so the ending has to
        // be set after this call.
        Start(Platform::Android);
        events.clear();
        RewardedVideoAd ad("unit");
        Watch(ad);
        AdsSimulator::SetRewardedEnding(ending);
        ad.LoadAd(AdRequest{});
        engine->RunFor(1.1);
        ad.Show();
        engine->RunFor(2.1);
        EXPECT_EQ(Seen(), expected);
    }
}

TEST_F(AdsPluginTest, APausedGameStillEndsTheAdAfterItsDuration) {
    RewardedVideoAd ad("unit");
    Watch(ad);
    ad.LoadAd(AdRequest{});
    engine->RunFor(1.1);
    // Game time almost stands still, so an ad timed by it would not end within this test. The two
    // seconds are 120 real-time frames: the ad is still up after 119 and gone after 121.
    engine->SetScale(0.000001f);
    ad.Show();
    engine->RunFrames(119);
    EXPECT_TRUE(ad.IsShowing());
    engine->RunFrames(2);
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_EQ(Seen(), (Events{"loaded", "reward", "closed"}));
}

TEST_F(AdsPluginTest, DestroyDropsWhatWasPending) {
    auto ad = std::make_unique<InterstitialAd>("unit");
    Watch(*ad);
    ad->LoadAd(AdRequest{});
    // Two ways to drop a pending load are tried: Destroy on an ad that lives on, and freeing the
    // object below. The 1.5 seconds go past the time when both loads would have filled.
    ad->Destroy();
    EXPECT_FALSE(ad->IsLoading());
    auto gone = std::make_unique<InterstitialAd>("unit");
    Watch(*gone);
    gone->LoadAd(AdRequest{});
    gone.reset();  // a freed client's pending load must not fire
    engine->RunFor(1.5);
    EXPECT_TRUE(Seen().empty());
}

TEST_F(AdsPluginTest, SettingsBelongToOneEngine) {
    AdsSimulator::SetFill(AdFormat::Interstitial, false);
    AdsSimulator::SetLoadLatency(4);
    AdsSimulator::SetRewardedEnding(AdEnding::ClosedEarly);
    // Replaces the engine, after which fill, latency and ending must be back at their defaults.
    Start(Platform::Android);
    EXPECT_TRUE(AdsSimulator::fills(AdFormat::Interstitial));
    EXPECT_DOUBLE_EQ(AdsSimulator::loadLatency(), 1.0);
    EXPECT_EQ(AdsSimulator::rewardedEnding(), AdEnding::Watched);
    EXPECT_EQ(AdsSimulator::loadCount(AdFormat::Interstitial), 0);
}

TEST_F(AdsPluginTest, EffectsAreNotedOnTheTrace) {
    std::vector<std::string> notes;
    engine->trace().Subscribe([&](const TraceEvent& e) {
        // The trace carries events of other kinds and subjects too, so only the notes about ads
        // are kept.
        if (e.kind == TraceKind::Note && e.subject == "ads") notes.emplace_back(e.detail);
    });
    RewardedVideoAd ad("unit");
    ad.LoadAd(AdRequest{});
    engine->RunFor(1.1);
    ad.Show();
    engine->RunFor(2.1);
    // The reward is noted before the close, in the same order as the events that the handlers
    // receive.
    EXPECT_EQ(notes, (std::vector<std::string>{"rewarded video loaded", "rewarded video shown",
                                               "rewarded video rewarded", "rewarded video closed"}));
}

}  // namespace
}  // namespace furrow::adstest
