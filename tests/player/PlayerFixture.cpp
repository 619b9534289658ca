#include "tests/player/PlayerFixture.hpp"

#include "engine/core/Core.hpp"
#include "player/PlayerBackends.hpp"
#include "tests/player/FixtureWorld.hpp"
#include "tests/player/FixtureOffer.hpp"

namespace furrow {

void PlayerFixture::RegisterFixtureTypes() { FixtureWorld::RegisterTypes(); }

void PlayerFixture::SetUp() {
    RegisterFixtureTypes();
    // The ads state is static and outlives a test; without this reset a video made ready in one
    // would still be ready in the next.
    FixtureOffer::ads() = {};
}

void PlayerFixture::TearDown() { session_.reset(); }

PlayerOptions PlayerFixture::Options() {
    PlayerOptions o;
    o.extraAssetDirs = {std::filesystem::path(FURROW_SOURCE_DIR) / "tests/fixtures/player"};
    o.configureBackends = [this](PlayerBackends& b, Engine&) {
        FixtureWorld::UseFixtureBackends(b);
        b.setPluginVideoFill = [this](bool fill) {
            pluginCalls.push_back(fill ? "video fill" : "video nofill");
        };
        b.setPluginVideoWatch = [this](bool w) {
            pluginCalls.push_back(w ? "video watch" : "video close-early");
        };
        b.setInterstitialFill = [this](bool fill) {
            pluginCalls.push_back(fill ? "interstitial fill" : "interstitial nofill");
        };
    };
    return o;
}

PlayResult PlayerFixture::Play(const std::string& text, Timeline::Mode mode) {
    PlayerOptions o = Options();
    o.timeline = mode;
    return Player::PlayText("t.play", text, o, out);
}

PlaySession& PlayerFixture::session() {
    if (!session_) {
        session_ = std::make_unique<PlaySession>(Options(), out);
        const Outcome o = session_->RunLine("open PlayerFixture", 0);
        // ASSERT_TRUE cannot be used here, as it needs a function returning void.
        EXPECT_TRUE(o.ok()) << o.message;
    }
    return *session_;
}

Outcome PlayerFixture::Line(const std::string& line) { return session().RunLine(line, ++lineNumber_); }

}  // namespace furrow
