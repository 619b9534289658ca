/*
 * Pins down the text a Timeline prints for a played script, in its Brief, Full and None modes.
 * Most tests play a script through the fixture, which collects the output in out, and compare that
 * text in whole or in part. The note test instead passes hand-built events straight to
 * Timeline::Format. Times in the expected text are game seconds, so a change in frame order or
 * timing shows up here as well as a change in wording.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.hpp"
#include "player/Timeline.hpp"
#include "tests/player/PlayerFixture.hpp"

namespace furrow {
namespace {

class TimelineTest : public PlayerFixture {
protected:
    // Clears out first, so a test that plays twice gets only the latest run's text. The exit code
    // check is non-fatal, and the text is returned even when the script fails. Timeline::Mode
    // still names the class, since lookup before :: ignores functions.
    std::string Timeline(const std::string& script, Timeline::Mode mode) {
        out.str("");
        const PlayResult r = Play(script, mode);
        EXPECT_EQ(r.exitCode, 0) << r.message;
        return out.str();
    }
};

// The "wait 1" runs while the time scale is 1e-06, so it adds nothing visible to the clock: the
// tap before it and the "back" after it both print 0.500. Setting v_Cash to 5 repeats the value
// Earn has just written, so Brief has no line for it.
const char* kScript =
    "open PlayerFixture\n"
    "wait 0.5\n"
    "tap HUD/PauseFtn\n"
    "wait 1\n"
    "back\n"
    "tap HUD/Earn\n"
    "tap HUD/Cheer\n"
    "tap HUD/Rate\n"
    "set v_Cash int 5\n"
    "tap HUD/Mute\n"
    "tap HUD/PauseFtn\n"
    "video ready\n"
    "tap Offer/WatchVideo\n"
    "back\n"
    "wait-until shown Timer/TimeUp\n";

TEST_F(TimelineTest, BriefShowsWhatThePlayerSeesAndHears) {
    // Player input first, then its effects at the same time; a muted click is still a click.
    EXPECT_EQ(Timeline(kScript, Timeline::Mode::Brief),
              "0.000 scene \"PlayerFixture\" loaded\n"
              "0.017 key v_TimeLeft = 5\n"
              "0.500 tap HUD/PauseFtn\n"
              "0.500 click\n"
              "0.500 shown HUD/PausePanel\n"
              "0.500 time-scale 1e-06\n"
              "0.500 key paused = 1\n"
              "0.500 log info \"paused\"\n"
              "0.500 back\n"
              "0.500 hidden HUD/PausePanel\n"
              "0.500 time-scale 1\n"
              "0.500 key paused = 0\n"
              "0.517 tap HUD/Earn\n"
              "0.517 key v_Cash = 5\n"
              "0.517 tap HUD/Cheer\n"
              "0.517 toast \"Well done!\"\n"
              "0.517 tap HUD/Rate\n"
              "0.517 url \"market://details?id=com.furrow.farming\"\n"
              "0.517 tap HUD/Mute\n"
              "0.517 volume 0\n"
              "0.517 tap HUD/PauseFtn\n"
              "0.517 click silent\n"
              "0.517 shown HUD/PausePanel\n"
              "0.517 time-scale 1e-06\n"
              "0.517 key paused = 1\n"
              "0.517 log info \"paused\"\n"
              "0.517 video ready\n"
              "0.517 tap Offer/WatchVideo\n"
              "0.517 back\n"
              "0.517 hidden HUD/PausePanel\n"
              "0.517 time-scale 1\n"
              "0.517 key paused = 0\n"
              "1.000 key v_TimeLeft = 4\n"
              "2.000 key v_TimeLeft = 3\n"
              "2.500 key v_Cash = 105\n"
              "2.500 shown Offer/Rewarded\n"
              "3.000 key v_TimeLeft = 2\n"
              "4.000 key v_TimeLeft = 1\n"
              "5.000 key v_TimeLeft = 0\n"
              "5.000 shown Timer/TimeUp\n"
              "5.000 key v_Result = \"time up\"\n");
}

// Mute was tapped earlier in the script, hence volume 0. Equal first and last positions of "audio"
// mean it occurs once, given that the first check has found it.
TEST_F(TimelineTest, FullAddsOtherSoundsAndWritesThatChangeNothing) {
    const std::string full = Timeline(kScript, Timeline::Mode::Full);
    EXPECT_NE(full.find("2.500 audio \"Coins\" from Offer volume 0\n"), std::string::npos) << full;
    EXPECT_NE(full.find("0.033 key v_TimeLeft = 5\n"), std::string::npos);
    EXPECT_EQ(full.find("audio"), full.rfind("audio"));  // clicks stay "click"
}

// Both runs share one fixture object, so state left by the first that reaches the output would
// break the match.
TEST_F(TimelineTest, SameScriptAndSeedPrintTheSameBytes) {
    const std::string first = Timeline(kScript, Timeline::Mode::Full);
    EXPECT_EQ(Timeline(kScript, Timeline::Mode::Full), first);
}

// In the main script v_TimeLeft is first written at 0.017, so its absence here shows that no frame
// ran.
TEST_F(TimelineTest, AGameThatQuitsRunsNoMoreFramesButItsChecksStillRun) {
    // Quit asked between frames ends the run loop before another frame.
    const std::string script =
        "open PlayerFixture\n"
        "tap HUD/QuitFtn\n"
        "wait 5\n"
        "wait-until shown HUD\n"
        "expect key v_TimeLeft absent\n";
    EXPECT_EQ(Timeline(script, Timeline::Mode::Brief),
              "0.000 scene \"PlayerFixture\" loaded\n"
              "0.000 tap HUD/QuitFtn\n"
              "0.000 quit\n");
}

TEST(TimelineNotes, BriefLeavesTheVehicleKitsEffectNotesAndAnimationCuesToFull) {
    struct Case {
        const char* category;
        const char* detail;
        bool changed;
        bool inBrief;
    };
    // The two anim cases differ only in the changed flag, and Brief drops both; the ads note
    // stays.
    for (const Case& c :
         {Case{"vehicle", "wheel audio on", true, false}, Case{"vehicle", "gear shift sound", true, false},
          Case{"ads", "interstitial shown", true, true}, Case{"anim", "body: play walk", true, false},
          Case{"anim", "body: play walk", false, false}}) {
        const TraceEvent e{TraceKind::Note, 1, c.category, c.detail, 0, c.changed, nullptr};
        const std::string line = std::string(c.category) + " " + c.detail;
        // A dropped event gives nullopt, not an empty string.
        EXPECT_EQ(Timeline::Format(e, Timeline::Mode::Brief), c.inBrief ? std::optional(line) : std::nullopt)
            << line;
        EXPECT_EQ(Timeline::Format(e, Timeline::Mode::Full), line);
    }
}

// The script still runs and must exit with 0.
TEST_F(TimelineTest, NonePrintsNothing) { EXPECT_EQ(Timeline(kScript, Timeline::Mode::None), ""); }

}  // namespace
}  // namespace furrow
