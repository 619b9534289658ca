/*
 * Checks that ScriptBatch::Run plays each script in a process other than the caller's and hands
 * the outcomes back in the order the scripts were given. The play callbacks return a made-up
 * PlayResult, crash, or play real script text through Player::PlayText. Whatever a play callback
 * changes in memory stays in its child, so the parent learns of it only through the returned
 * entries. The before and after callbacks run in the parent and may write to its locals.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "player/ScriptBatch.hpp"
#include "tests/player/PlayerFixture.hpp"

namespace furrow {
namespace {

// Process-wide state that a script changes, as a static of the engine, a kit or the game would.
int scriptsSeen = 0;

TEST(ScriptBatch, EachScriptStartsFromTheProcessAsItWasBeforeTheFirst) {
    ASSERT_EQ(ScriptBatch::ThreadCount(), 1) << "the batch must run before any thread";
    const pid_t parent = getpid();
    std::vector<std::string> order;
    const auto entries = ScriptBatch::Run(
        {"a.play", "b.play", "c.play"},
        [&](const std::string& script) -> PlayResult {
            // Raises the child's own copy, which starts at the parent's 0 and so must read 1. If
            // b.play ran in the process that had played a.play, it would read 2 and fail.
            ++scriptsSeen;
            // Problems go back as a PlayResult because an EXPECT that failed in the child would
            // not reach the parent's test result.
            if (getpid() == parent) return {1, script + ": ran in the calling process"};
            if (scriptsSeen != 1) return {1, script + ": saw " + std::to_string(scriptsSeen) + " scripts"};
            if (script == "b.play") return {1, "b.play:3: expected shown X, got hidden"};
            return {};
        },
        [&](const std::string& s) { order.push_back("before " + s); },
        [&](const ScriptBatch::Entry& e) { order.push_back("after " + e.script); });
    EXPECT_EQ(scriptsSeen, 0);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].result.exitCode, 0) << entries[0].result.message;
    EXPECT_EQ(entries[1].result.exitCode, 1);
    EXPECT_EQ(entries[1].result.message, "b.play:3: expected shown X, got hidden");
    EXPECT_EQ(entries[2].result.exitCode, 0) << entries[2].result.message;
    // Each "after" comes ahead of the next "before", so the scripts run one at a time.
    EXPECT_EQ(order, (std::vector<std::string>{"before a.play", "after a.play", "before b.play",
                                               "after b.play", "before c.play", "after c.play"}));
}

TEST(ScriptBatch, TheChildTellsItsGameClockAlongWithItsMessage) {
    const auto entries = ScriptBatch::Run({"a.play", "b.play"}, [](const std::string& script) -> PlayResult {
        if (script == "a.play") return {0, "", 12.5};
        return {1, "b.play:2: expected scene A, got scene B", 3.25};
    });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].result.gameSeconds, 12.5);
    EXPECT_EQ(entries[0].result.message, "");
    EXPECT_EQ(entries[1].result.gameSeconds, 3.25);
    EXPECT_EQ(entries[1].result.message, "b.play:2: expected scene A, got scene B");
    for (const auto& e : entries) EXPECT_LE(e.playSeconds, e.seconds) << "the play is part of the child's life";
}

TEST(ScriptBatch, AScriptWhoseGameCrashesFails) {
    const auto entries = ScriptBatch::Run({"crash.play"}, [](const std::string&) -> PlayResult {
        // With the default action restored, abort ends the child by the signal itself, which the
        // message must then name.
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    });
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].result.exitCode, 1);
    EXPECT_EQ(entries[0].result.message, "crash.play: the game stopped on signal " + std::to_string(SIGABRT));
}

class ScriptBatchPlay : public PlayerFixture {};

TEST_F(ScriptBatchPlay, RealScriptsKeepTheirOwnStoreAndOutcome) {
    PlayerOptions o = Options();
    const auto entries = ScriptBatch::Run({"set.play", "check.play"}, [&](const std::string& script) {
        return script == "set.play"
                   ? Player::PlayText(script, "open PlayerFixture\nset v_Cash int 9\nexpect key v_Cash = 9\n",
                                      o, out)
                   : Player::PlayText(script, "open PlayerFixture\nexpect key v_Cash = 9\n", o, out);
    });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].result.exitCode, 0) << entries[0].result.message;
    EXPECT_EQ(entries[1].result.exitCode, 1);
    EXPECT_EQ(entries[1].result.message, "check.play:2: expected key v_Cash = 9, got absent");
}

}  // namespace
}  // namespace furrow
