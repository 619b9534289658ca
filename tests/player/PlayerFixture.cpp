#include "tests/player/PlayerFixture.hpp"

#include "engine/core/Core.hpp"
#include "player/PlayerBackends.hpp"
#include "tests/player/FixtureCar.hpp"
#include "tests/player/FixtureHud.hpp"
#include "tests/player/FixtureOffer.hpp"
#include "tests/player/FixtureTimer.hpp"
#include "tests/player/FixtureZone.hpp"

namespace furrow {

void PlayerFixture::RegisterFixtureTypes() {
    static const bool done = [] {
        Registry& r = Registry::Global();
        FixtureHud::Register(r);
        FixtureTimer::Register(r);
        FixtureOffer::Register(r);
        FixtureZone::Register(r);
        FixtureCar::Register(r);
        return true;
    }();
    (void)done;
}

void PlayerFixture::SetUp() {
    RegisterFixtureTypes();
    FixtureOffer::ads() = {};
}

void PlayerFixture::TearDown() { session_.reset(); }

PlayerOptions PlayerFixture::Options() {
    PlayerOptions o;
    o.extraAssetDirs = {std::filesystem::path(FURROW_SOURCE_DIR) / "tests/fixtures/player"};
    o.configureBackends = [this](PlayerBackends& b, Engine&) {
        b.currentVehicle = []() -> Component* { return FindObjectOfType<FixtureCar>(); };
        b.vehicleSpeed = [](Component& v) { return static_cast<FixtureCar&>(v).speedKmh; };
        b.setVehicleInputs = [](Component& v, const DriveInputs& in) {
            auto& car = static_cast<FixtureCar&>(v);
            car.throttle = in.throttle;
            car.brake = in.brake;
            car.steer = in.steer;
        };
        b.setVideoReady = [](bool ready) { FixtureOffer::ads().ready = ready; };
        b.setVideoResult = [](int result) { FixtureOffer::ads().result = result; };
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
        EXPECT_TRUE(o.ok()) << o.message;
    }
    return *session_;
}

Outcome PlayerFixture::Line(const std::string& line) { return session().RunLine(line, ++lineNumber_); }

}  // namespace furrow
