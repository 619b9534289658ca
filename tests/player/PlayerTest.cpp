/*
 * Runs short scripts through Player and compares exit codes, messages and timeline output, with
 * direct tests of TempFile and JUnitReport among them. Exit code 0 is a pass, 1 a failed
 * expectation or an engine error, and 2 a script that cannot be carried out as written, such as
 * one with an unknown command. Messages start with the script's name and the line number, so
 * adding or removing a script line changes the expected strings too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "player/JUnitReport.hpp"
#include "player/PlayerBackends.hpp"
#include "player/TempFile.hpp"
#include "tests/player/PlayerFixture.hpp"

namespace furrow {
namespace {

using ::testing::HasSubstr;

class PlayerTest : public PlayerFixture {};

TEST_F(PlayerTest, PassingScriptExitsZero) {
    const PlayResult r = Play("open PlayerFixture\ntap HUD/PauseFtn\nexpect shown HUD/PausePanel\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.message, "");
}

TEST_F(PlayerTest, FirstFailedExpectationEndsTheScriptWithItsLine) {
    const PlayResult r = Play(
        "open PlayerFixture\n"
        "# comment\n"
        "expect hidden HUD/PausePanel\n"
        "expect shown HUD/PausePanel\n"
        "expect scene Nowhere\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.message, "t.play:4: expected shown HUD/PausePanel, got hidden");
}

TEST_F(PlayerTest, CommandWithoutItsBackendIsABadScript) {
    PlayerOptions o = Options();
    o.configureBackends = [](PlayerBackends& b, Engine&) {
        b.setVideoReady = nullptr;
        b.setVehicleInputs = nullptr;
    };
    const PlayResult r = Player::PlayText("k.play", "open Smoke\nvideo ready\n", o, out);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.message, "k.play:2: video ready: the video-ads package is not available in this build");
    const PlayResult d = Player::PlayText("k.play", "open Smoke\ndrive to Canvas\n", o, out);
    EXPECT_EQ(d.exitCode, 2);
    EXPECT_EQ(d.message, "k.play:2: drive to Canvas: the vehicle kit is not available in this build");
}

TEST_F(PlayerTest, UnnamedEngineErrorFailsAtTheEndAtTheLineThatCausedIt) {
    const std::string script = "open PlayerFixture\nwait 1\ntap HUD/Broken\nwait 1\nexpect shown HUD\n";
    const PlayResult r = Play(script);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.message,
              "t.play:3: expected no engine error, got error "
              "\"empty reference: FixtureHud.Missing on HUD (in BreakFtn)\"");
    const PlayResult named = Play(script +
                                  "expect log \"empty reference: FixtureHud.Missing on HUD (in BreakFtn)\"\n");
    EXPECT_EQ(named.exitCode, 0) << named.message;
}

TEST_F(PlayerTest, ExpectNotLogDoesNotExcuseAnError) {
    const PlayResult r = Play("open PlayerFixture\ntap HUD/Broken\nexpect-not log \"other\"\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(r.message, HasSubstr("t.play:2: expected no engine error"));
    // A count that may be 0 has not seen the line either.
    const std::string line = "\"empty reference: FixtureHud.Missing on HUD (in BreakFtn)\"";
    EXPECT_EQ(Play("open PlayerFixture\ntap HUD/Broken\nexpect count log " + line + " < 5\n").exitCode, 1);
    // A count of 1 can hold only if the line was logged, so this form does excuse the error.
    EXPECT_EQ(Play("open PlayerFixture\ntap HUD/Broken\nexpect count log " + line + " = 1\n").exitCode, 0);
}

TEST_F(PlayerTest, QuitEndsTheScriptEarly) {
    // The last line would fail if it ran, so code 0 shows that quit skipped it.
    EXPECT_EQ(Play("open PlayerFixture\nquit\nexpect scene Nowhere\n").exitCode, 0);
}

TEST_F(PlayerTest, OpeningAnUnknownSceneFails) {
    const PlayResult r = Play("open Nowhere\n");
    // A scene that cannot be loaded counts as a failed expectation, not as a bad script, hence 1
    // and not 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(r.message, HasSubstr("t.play:1: expected scene \"Nowhere\" loaded, got "));
}

TEST_F(PlayerTest, LaunchStartsAtBuildIndexZeroWithNoFrameRun) {
    PlayerOptions o = Options();
    o.assetsDir = std::filesystem::path(FURROW_SOURCE_DIR) / "tests/fixtures/player";  // its own build list
    const PlayResult r = Player::PlayText(
        "l.play", "launch\nexpect scene PlayerFixture\nexpect text Timer/Label = \"5\"\n", o, out);
    EXPECT_EQ(r.exitCode, 0) << r.message;
}

// The first run proves that the key was written with 9; the second finds it absent, so nothing
// carries over between scripts that give no save path.
TEST_F(PlayerTest, EachScriptGetsAFreshStoreThatIsRemovedAfterwards) {
    EXPECT_EQ(Play("open PlayerFixture\nset v_Cash int 9\nexpect key v_Cash = 9\n").exitCode, 0);
    EXPECT_EQ(Play("open PlayerFixture\nexpect key v_Cash absent\n").exitCode, 0);
}

TEST_F(PlayerTest, ALaterAssetFolderReplacesOneFileOfTheMainOne) {
    // A two-line catalogue in place of the real one, the rest of the assets unchanged.
    PlayerOptions o = Options();
    // Order matters: this folder comes after the fixture folder that Options already put in the
    // list.
    o.extraAssetDirs.emplace_back(std::filesystem::path(FURROW_SOURCE_DIR) /
                                  "tests/fixtures/player-catalogue");
    const std::string script =
        "launch\nwait-until scene 1MainMenu timeout 4\nexpect count log \"contents has error.\" = 2\n";
    const PlayResult r = Player::PlayText("c.play", script, o, out);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    const PlayResult plain = Player::PlayText("c.play", script, Options(), out);
    EXPECT_EQ(plain.message, "c.play:3: expected count log \"contents has error.\" = 2, got 0");
}

TEST_F(PlayerTest, TheResultCarriesTheGameClockAtTheEnd) {
    const PlayResult r = Play("open PlayerFixture\nwait 2\nwait-frames 3\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // Two seconds plus three frames of 1/60 s: 2 + 3 / 60 = 2.05.
    EXPECT_NEAR(r.gameSeconds, 2.05, 1e-6);
    const PlayResult failed = Play("open PlayerFixture\nwait 1\nexpect scene Other\nwait 5\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NEAR(failed.gameSeconds, 1, 1e-6) << "the clock where the script stopped";
}

TEST(TempFile, IsFreshAndGoesWithItsSideFiles) {
    std::filesystem::path kept;
    {
        TempFile a("furrow-test");
        TempFile b("furrow-test");
        ASSERT_FALSE(a.path().empty());
        EXPECT_NE(a.path(), b.path());
        // file_size throws for a missing file, so this also shows that the file is created and not
        // merely named.
        EXPECT_EQ(std::filesystem::file_size(a.path()), 0u);
        // Written by the test itself: TempFile has to remove a side file that it did not create.
        std::ofstream(a.path().string() + "-wal") << "x";
        kept = a.path();
    }
    // Both objects were destroyed at the closing brace, so these checks see what their destructors
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_FALSE(std::filesystem::exists(kept.string() + "-wal"));
}

TEST(TempFile, StaysOffTheDiskWhereTheSystemHasAMemoryFolder) {
    // Creating a file in a folder needs both write and search permission, so the test is skipped
    // if either is lacking.
    if (access("/dev/shm", W_OK | X_OK) != 0) GTEST_SKIP() << "no memory-backed folder here";
    TempFile f("furrow-test");
    EXPECT_EQ(f.path().parent_path(), "/dev/shm");
}

TEST_F(PlayerTest, AGivenSavePathIsKeptAcrossScripts) {
    const auto file = std::filesystem::temp_directory_path() / "furrow-player-test-save.db";
    // The name is fixed, so a file left by an aborted run could make the second script pass on old
    // data.
    std::filesystem::remove(file);
    PlayerOptions o = Options();
    o.savePath = file;
    EXPECT_EQ(Player::PlayText("a.play", "set v_Level int 3\n", o, out).exitCode, 0);
    EXPECT_EQ(Player::PlayText("b.play", "expect key v_Level = 3\n", o, out).exitCode, 0);
    // The side files may or may not exist; remove returns false for a missing file and does not
    // throw.
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
}

TEST_F(PlayerTest, RunTakesCommandsUntilQuitAndGoesOnAfterProblems) {
    std::istringstream in(
        "expect scene PlayerFixture\n"
        "tap HUD/PauseFtn\n"
        "fly away\n"
        "expect hidden HUD/PausePanel\n"
        "wait 1\n"
        "quit\n"
        "tap HUD/PausePanel/ResumeFtn\n");
    std::ostringstream err;
    PlayerOptions o = Options();
    // The commands never open a scene, so the first one relies on Run starting with the scene from
    // this folder's build list.
    o.assetsDir = std::filesystem::path(FURROW_SOURCE_DIR) / "tests/fixtures/player";
    o.timeline = Timeline::Mode::Brief;
    const int code = Player::Run(in, o, out, err);
    // The unknown command's code is kept, although the later failed expectation would give 1 in a
    // script.
    EXPECT_EQ(code, 2);
    EXPECT_EQ(err.str(),
              "stdin:3: unknown command \"fly\"\n"
              "stdin:4: expected hidden HUD/PausePanel, got shown\n");
    // Problems go to err, so this holds the timeline alone. The wait follows the pause, so its
    // second adds about a microsecond of game time: the clock still prints 0.000 and the timer
    // still rounds up to 5. The tap after quit leaves no entry.
    EXPECT_EQ(out.str(),
              "0.000 scene \"PlayerFixture\" loaded\n"
              "0.000 tap HUD/PauseFtn\n"
              "0.000 click\n"
              "0.000 shown HUD/PausePanel\n"
              "0.000 time-scale 1e-06\n"
              "0.000 key paused = 1\n"
              "0.000 log info \"paused\"\n"
              "0.000 key v_TimeLeft = 5\n");
}

// Code 1 becomes a failure element and code 2 an error element, each counted in its own total. The
// suite's time is the sum of its cases: 0.5 + 0.25 + 0 = 0.750. Quotes and angle brackets in a
// message must be escaped, because it is written as an attribute.
TEST(JUnitReport, OneCasePerScriptWithItsMessage) {
    JUnitReport j;
    j.Add("a.play", {0, ""}, 0.5);
    j.Add("b.play", {1, "b.play:2: expected shown X, got \"<hidden>\""}, 0.25);
    j.Add("c.play", {2, "c.play:1: unknown command \"x\""}, 0);
    EXPECT_EQ(j.Xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<testsuite name=\"furrow play\" tests=\"3\" failures=\"1\" errors=\"1\" time=\"0.750\">\n"
              "  <testcase classname=\"play\" name=\"a.play\" time=\"0.500\"/>\n"
              "  <testcase classname=\"play\" name=\"b.play\" time=\"0.250\">\n"
              "    <failure message=\"b.play:2: expected shown X, got &quot;&lt;hidden&gt;&quot;\"/>\n"
              "  </testcase>\n"
              "  <testcase classname=\"play\" name=\"c.play\" time=\"0.000\">\n"
              "    <error message=\"c.play:1: unknown command &quot;x&quot;\"/>\n"
              "  </testcase>\n"
              "</testsuite>\n");
}

}  // namespace
}  // namespace furrow
