#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "game/promo/TavmoSdk.hpp"
#include "kit/ads/AdsSimulator.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

constexpr double kEps = 1e-9;

// The plug-in raises its events on its own callback thread; the gateway's work for them must run
// on the main thread, in arrival order, at the latest in the frame after the one that raised them.
class GatewayThreadTest : public PromoTest {
protected:
    void SetUp() override {
        Open("PromoGateway");
        engine->RunFor(1.5);  // start-up done, plug-in video loaded
        mainThread = std::this_thread::get_id();
    }
    // Runs frames until the one whose ads tick ends a show that started at `start`, and returns it.
    std::uint64_t RunToShowEnd(double start) {
        const double due = start + AdsSimulator::adDuration();
        while (engine->unscaledNow() + kEps < due) engine->RunFrame();
        return engine->frame();
    }
    std::thread::id mainThread;
};

TEST_F(GatewayThreadTest, TheRewardRunsOnTheMainThreadAtTheLatestTheNextFrame) {
    const double start = engine->unscaledNow();
    ASSERT_TRUE(Press("Offers/Watch"));
    const std::uint64_t raised = RunToShowEnd(start);
    engine->RunFrame();
    ASSERT_EQ(RewardProbe::Grants().size(), 1u);
    EXPECT_EQ(RewardProbe::Grants()[0].thread, mainThread);
    EXPECT_GE(RewardProbe::Grants()[0].frame, raised);
    EXPECT_LE(RewardProbe::Grants()[0].frame, raised + 1);
    engine->RunFor(2);
    EXPECT_EQ(RewardProbe::Grants().size(), 1u);  // the close that follows pays nothing
}

TEST_F(GatewayThreadTest, EventsOfOneTickAreHandledInTheOrderTheyArrived) {
    ASSERT_TRUE(Press("Offers/ShowInterstitial"));  // first request: load only
    engine->RunFor(1.5);
    struct Order {
        bool interstitialFirst;
    };
    for (const Order& o : {Order{true}, Order{false}}) {
        const int loads = AdsSimulator::loadCount(AdFormat::Interstitial);
        int seen = -1;
        std::uint64_t grantFrame = 0;
        const auto grant = [&] {
            seen = AdsSimulator::loadCount(AdFormat::Interstitial) - loads;
            grantFrame = engine->frame();
        };
        const double start = engine->unscaledNow();
        // Both shows end in the same tick; their events arrive in the order the shows began.
        if (o.interstitialFirst) TavmoSdk::Instance->ShowInterstitial();
        TavmoSdk::ShowVideoAd(grant);
        if (!o.interstitialFirst) TavmoSdk::Instance->ShowInterstitial();
        ASSERT_EQ(AdsSimulator::showCount(AdFormat::RewardedVideo), o.interstitialFirst ? 1 : 2);
        const std::uint64_t raised = RunToShowEnd(start);
        engine->RunFrame();
        EXPECT_EQ(seen, o.interstitialFirst ? 1 : 0) << o.interstitialFirst;
        EXPECT_LE(grantFrame, raised + 1);
        EXPECT_EQ(AdsSimulator::loadCount(AdFormat::Interstitial) - loads, 1);  // the close reloaded

        // Ready both ads for the next row.
        TavmoSdk::ShowVideoAd({});
        engine->RunFor(1.5);
    }
}

TEST_F(GatewayThreadTest, EventsAreHandledWhileTheGameIsPaused) {
    engine->SetScale(0.000001f);
    const double start = engine->unscaledNow();
    ASSERT_TRUE(Press("Offers/Watch"));
    const std::uint64_t raised = RunToShowEnd(start);
    engine->RunFrame();
    ASSERT_EQ(RewardProbe::Count("button"), 1u);
    EXPECT_EQ(RewardProbe::Grants()[0].thread, mainThread);
    EXPECT_LE(RewardProbe::Grants()[0].frame, raised + 1);
}

TEST_F(GatewayThreadTest, EachRewardRunsTheCallbackOfTheLatestShowOnly) {
    for (int i = 0; i < 8; ++i) {
        const std::string label = "show " + std::to_string(i);
        if (i > 0) {
            TavmoSdk::ShowVideoAd(RewardProbe::GrantFor("dropped"));  // no video: toast and a load
            engine->RunFor(1.5);
        }
        TavmoSdk::ShowVideoAd(RewardProbe::GrantFor(label));
        engine->RunFor(2.5);
        EXPECT_EQ(RewardProbe::Count(label), 1u);
        EXPECT_EQ(RewardProbe::Grants().size(), static_cast<std::size_t>(i + 1));
    }
    EXPECT_EQ(RewardProbe::Count("dropped"), 0u);
    for (const auto& g : RewardProbe::Grants()) EXPECT_EQ(g.thread, mainThread);
}

}  // namespace
}  // namespace furrow::promo_test
