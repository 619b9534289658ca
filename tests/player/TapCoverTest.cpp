#include <gtest/gtest.h>

#include "tests/player/PlayerFixture.hpp"

namespace furrow {
namespace {

class TapCoverTest : public PlayerFixture {};

// The fixture's pause panel blocks presses: the pause button drawn before it cannot be pressed, the panel's
// own button and the HUD buttons drawn after it can.
TEST_F(TapCoverTest, ATapOnACoveredButtonLandsOnTheCoverAndSaysSo) {
    const PlayResult r = Play(
        "open PlayerFixture\n"
        "tap HUD/PauseFtn\n"
        "tap HUD/PauseFtn\n"
        "expect clicks = 1\n"
        "tap HUD/Earn\n"
        "expect text HUD/Cash = \"5\"\n"
        "tap HUD/PausePanel/ResumeFtn\n"
        "expect hidden HUD/PausePanel\n"
        "tap HUD/PauseFtn\n"
        "expect clicks = 3\n",
        Timeline::Mode::Brief);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_NE(out.str().find("0.000 tap HUD/PauseFtn blocked by HUD/PausePanel\n0.000 tap HUD/Earn\n"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace furrow
