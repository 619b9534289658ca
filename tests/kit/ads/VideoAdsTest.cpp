/*
 * Exercises the static VideoAds calls against the settings of AdsSimulator: readiness, results,
 * placements and platform support. Show() only starts an ad, or a failure, and the callback comes
 * in a later frame, so the tests record each result and then run the engine. Readiness needs both
 * Initialize() and the simulator's switch, which is why nearly all tests open with that pair.
 */
#include <string>
#include <thread>
#include <vector>

#include "AdsTestSupport.hpp"
#include "kit/ads/VideoAds.hpp"

namespace furrow::adstest {
namespace {

class VideoAdsTest : public AdsTestBase {
protected:
    struct Result {
        ShowResult result;
        std::uint64_t frame;
        bool onMain;
    };
    // The callback captures the fixture and reads the frame when it is called, so it stamps the
    // delivery and not the Show() call. It must not outlive the fixture.
    VideoAds::ResultCallback Recorder() {
        return [this](ShowResult r) {
            results.push_back({r, engine->frame(), std::this_thread::get_id() == mainId});
        };
    }
    std::vector<Result> results;
    // Taken while the fixture is constructed, on the thread that later runs the frames.
    std::thread::id mainId = std::this_thread::get_id();
};

TEST_F(VideoAdsTest, ThePackageIsNotReadyUntilInitialisedAndToldSo) {
    EXPECT_FALSE(VideoAds::isInitialized());
    AdsSimulator::SetVideoAdsReady(true);
    // The simulator's switch alone is not enough; the package must be initialised too.
    EXPECT_FALSE(VideoAds::IsReady());
    VideoAds::Initialize("1234567", false);
    EXPECT_TRUE(VideoAds::isInitialized());
    EXPECT_EQ(VideoAds::gameId(), "1234567");
    EXPECT_TRUE(VideoAds::IsReady());
    EXPECT_TRUE(VideoAds::IsReady("rewardedVideo"));
    EXPECT_TRUE(VideoAds::IsReady("anything"));
    AdsSimulator::SetVideoAdsReady(false);
    EXPECT_FALSE(VideoAds::IsReady("rewardedVideo"));
}

TEST_F(VideoAdsTest, ByDefaultNothingIsReadyAndAShowFailsAtTheNextTick) {
    VideoAds::Initialize("1234567", false);
    EXPECT_FALSE(VideoAds::IsReady());
    VideoAds::Show("rewardedVideo", Recorder());
    // Even an immediate failure is not reported from inside Show(), so a caller never gets its
    // callback before Show() returns.
    EXPECT_TRUE(results.empty());
    engine->RunFrame();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, ShowResult::Failed);
    // A show that fails for want of an ad is not listed among the shows.
    EXPECT_TRUE(AdsSimulator::videoAdsShows().empty());
}

TEST_F(VideoAdsTest, TheResultArrivesOnTheMainThreadWhenTheAdEnds) {
    const ShowResult table[] = {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed};
    for (const ShowResult wanted : table) {
        Start(Platform::Android);
        // The results belong to the fixture and survive Start(), so each pass empties them itself.
        results.clear();
        VideoAds::Initialize("1234567", true);
        AdsSimulator::SetVideoAdsReady(true);
        AdsSimulator::SetVideoAdsResult(wanted);
        VideoAds::Show("rewardedVideo", Recorder());
        EXPECT_TRUE(VideoAds::isShowing());
        // The simulator still says ready, but an ad under way makes the package not ready.
        EXPECT_FALSE(VideoAds::IsReady());
        // After 119 frames the ad is still up and two more carry it past its end, which pins the
        // result to the 120th or 121st frame.
        engine->RunFrames(119);
        EXPECT_TRUE(results.empty());
        engine->RunFrames(2);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, wanted);
        EXPECT_TRUE(results[0].onMain);
        EXPECT_FALSE(VideoAds::isShowing());
    }
}

TEST_F(VideoAdsTest, APausedGameStillEndsTheAdAfterItsDuration) {
    VideoAds::Initialize("1234567", false);
    AdsSimulator::SetVideoAdsReady(true);
    // At this scale 121 frames add almost nothing to scaled time, so the result can only come if
    // the ad's duration is counted in unscaled time.
    engine->SetScale(0.000001f);
    VideoAds::Show("rewardedVideo", Recorder());
    engine->RunFrames(121);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, ShowResult::Finished);
}

TEST_F(VideoAdsTest, AnEmptyPlacementIsTheDefaultOne) {
    VideoAds::Initialize("1234567", false);
    AdsSimulator::SetVideoAdsReady(true);
    VideoAds::Show("", Recorder());
    // Lets the first ad end before the second Show(), as no ad is ready while another is showing.
    engine->RunFor(2.1);
    VideoAds::Show("rewardedVideo");
    EXPECT_EQ(AdsSimulator::videoAdsShows(), (std::vector<std::string>{"video", "rewardedVideo"}));
}

TEST_F(VideoAdsTest, OffAndroidThePackageIsUnsupportedAndStaysUninitialised) {
    Start(Platform::Desktop);
    EXPECT_FALSE(VideoAds::isSupported());
    VideoAds::Initialize("1234567", false);
    AdsSimulator::SetVideoAdsReady(true);
    EXPECT_FALSE(VideoAds::isInitialized());
    EXPECT_FALSE(VideoAds::IsReady());
}

TEST_F(VideoAdsTest, ACallbackThatDereferencesAnEmptyReferenceIsStoppedAtTheBoundary) {
    VideoAds::Initialize("1234567", false);
    AdsSimulator::SetVideoAdsReady(true);
    Ref<SceneObject> gone;
    VideoAds::Show("rewardedVideo", [&](ShowResult) { gone->SetActive(true); });
    engine->RunFor(2.1);
    bool reported = false;
    // Any error line will do here, whatever its text.
    for (const auto& l : engine->logLines()) reported = reported || l.level == LogLevel::Error;
    EXPECT_TRUE(reported);
    // The show is over even though its callback failed, so the package is not left stuck in the
    // showing state.
    EXPECT_FALSE(VideoAds::isShowing());
}

}  // namespace
}  // namespace furrow::adstest
