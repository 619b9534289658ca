/*
 * Sends ads and native-message commands through a session that keeps the default backends, then
 * checks the result in AdsSimulator or in the HUD's cash label. SetUp opens the fixture scene
 * before each test, since the message needs its HUD object to receive it.
 */
#include <gtest/gtest.h>

#include "kit/ads/AdsSimulator.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "tests/player/PlayerFixture.hpp"

namespace furrow {
namespace {

// The ads and Android commands reach the kits' control surfaces with the default backends.
class KitBackendsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        PlayerOptions o = Options();
        o.configureBackends = nullptr;
        session_ = std::make_unique<PlaySession>(o, out);
        Run("open PlayerFixture");
    }
    void TearDown() override { session_.reset(); }
    void Run(const char* line) {
        const Outcome o = session_->RunLine(line);
        ASSERT_TRUE(o.ok()) << line << ": " << o.message;
    }
    std::unique_ptr<PlaySession> session_;
};

TEST_F(KitBackendsTest, VideoAdsPackage) {
    Run("video ready");
    EXPECT_TRUE(AdsSimulator::videoAdsReady());
    Run("video result skipped");
    EXPECT_EQ(AdsSimulator::videoAdsResult(), ShowResult::Skipped);
    Run("video result failed");
    EXPECT_EQ(AdsSimulator::videoAdsResult(), ShowResult::Failed);
    Run("video unready");
    EXPECT_FALSE(AdsSimulator::videoAdsReady());
}

TEST_F(KitBackendsTest, PluginFillAndEndings) {
    Run("plugin-video nofill");
    EXPECT_FALSE(AdsSimulator::fills(AdFormat::RewardedVideo));
    // The two formats have separate fill settings, so refusing rewarded videos leaves
    // interstitials alone.
    EXPECT_TRUE(AdsSimulator::fills(AdFormat::Interstitial));
    Run("interstitial nofill");
    EXPECT_FALSE(AdsSimulator::fills(AdFormat::Interstitial));
    Run("plugin-video close-early");
    EXPECT_EQ(AdsSimulator::rewardedEnding(), AdEnding::ClosedEarly);
    Run("plugin-video watch");
    EXPECT_EQ(AdsSimulator::rewardedEnding(), AdEnding::Watched);
}

TEST_F(KitBackendsTest, NativeMessageThroughTheBridge) {
    Run("native HUD OnNativeMessage \"from java\"");
    // Still the old text: the message arrives with the next frame, not inside the command.
    Run("expect text HUD/Cash = \"0\"");
    Run("wait-frames 1");
    Run("expect text HUD/Cash = \"native:from java\"");
    // Without an argument the receiver gets an empty string, leaving just its prefix.
    Run("native HUD OnNativeMessage");
    Run("wait-frames 1");
    Run("expect text HUD/Cash = \"native:\"");
}

}  // namespace
}  // namespace furrow
