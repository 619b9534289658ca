#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "player/PlaySession.hpp"
#include "player/Player.hpp"

namespace furrow {

// Scripts against tests/fixtures/player/scenes/PlayerFixture.json, with stand-ins for the kits: FixtureCar as
// the vehicle, FixtureOffer's surface for the video-ads package, and a log of the plug-in settings.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void RegisterFixtureTypes();
    PlayerOptions Options();

    // The whole script on a fresh engine.
    PlayResult Play(const std::string& text, Timeline::Mode mode = Timeline::Mode::None);
    // Line by line on one session (opened on the fixture scene by the first call).
    Outcome Line(const std::string& line);
    PlaySession& session();

    std::ostringstream out;
    // "plugin-video fill", ... as the fake plug-in saw them.
    std::vector<std::string> pluginCalls;

private:
    std::unique_ptr<PlaySession> session_;
    int lineNumber_ = 0;
};

}  // namespace furrow
