#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.hpp"
#include "engine/store/KeyStore.hpp"
#include "engine/store/Store.hpp"
#include "StoreTestSupport.hpp"

namespace furrow {
namespace {

namespace fs = std::filesystem;

constexpr int kCash = 1000000;

// One game action per frame, as the game makes them: several keys read and written back together.
void Act()
{
    const int n = KeyStore::GetInt("action") + 1;
    KeyStore::SetInt("action", n);
    KeyStore::SetInt("v_Cash", KeyStore::GetInt("v_Cash", kCash) - 7);
    KeyStore::SetText("last", std::to_string(n));
    KeyStore::SetInt("slot" + std::to_string(n % 4), n);
}

// What a save must hold after `n` whole actions; an empty text when it does.
std::string Check(const Store& s)
{
    const int n = s.GetInt("action");
    if (n == 0) {
        return s.Entries().empty() ? "" : "keys without an action";
    }
    if (s.GetInt("v_Cash") != kCash - 7 * n) return "v_Cash does not match action " + std::to_string(n);
    if (s.GetText("last") != std::to_string(n)) return "last does not match action " + std::to_string(n);
    for (int slot = 0; slot < 4; ++slot) {
        int want = n - ((n - slot) % 4 + 4) % 4; // the latest action that wrote this slot
        const std::string key = "slot" + std::to_string(slot);
        if (want <= 0 ? s.Has(key) : s.GetInt(key) != want) return key + " does not match action " + std::to_string(n);
    }
    return "";
}

// A game process killed at random instants, 200 times: every reopened save holds whole actions, and never
// fewer than the child had seen committed (it reports each action after the frame that made it ended).
TEST(StoreKillTest, KilledGameKeepsWholeActionsOnly)
{
    StoreFolder folder;
    const fs::path file = folder.path / "save.db";
    std::mt19937 random(14);
    int kills = 0;
    int lost = 0;
    int lastSeen = 0;
    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            close(pipeFds[0]);
            EngineConfig config;
            config.savePath = file;
            Engine engine(config);
            const int ready = -1;
            if (write(pipeFds[1], &ready, sizeof ready) != sizeof ready) _exit(2);
            for (;;) {
                Act();
                engine.RunFrame();
                const int n = KeyStore::GetInt("action");
                if (write(pipeFds[1], &n, sizeof n) != sizeof n) _exit(2);
            }
        }
        close(pipeFds[1]);
        // Once it has started, let it play for a random while, then kill it wherever it is.
        int ready = 0;
        ASSERT_EQ(read(pipeFds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        usleep(std::uniform_int_distribution<useconds_t>(0, 10000)(random));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 1 : 0;
        int committed = lastSeen;
        for (int n = 0; read(pipeFds[0], &n, sizeof n) == sizeof n;) committed = n;
        close(pipeFds[0]);

        Store reopened(file, [](StoreSeverity, const std::string& m) { ADD_FAILURE() << m; });
        const std::string problem = Check(reopened);
        ASSERT_EQ(problem, "") << "after kill " << round;
        lost += reopened.GetInt("action") < committed ? 1 : 0;
        EXPECT_GE(reopened.GetInt("action"), committed) << "after kill " << round;
        lastSeen = reopened.GetInt("action");
    }
    EXPECT_EQ(kills, 200);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(lastSeen, 0) << "the children should have made progress";
    RecordProperty("actions", lastSeen);
}

} // namespace
} // namespace furrow
