// Damaged copies of a save, by kind: every damage that changes what the game would read is reported
// (moved aside, or the key dropped with a warning); none changes a value silently.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/Store.hpp"
#include "StoreTestSupport.hpp"

namespace furrow {
namespace {

namespace fs = std::filesystem;

using Entries = std::vector<std::pair<std::string, StoreValue>>;

// A save as the game leaves it: its keys, written over many frames.
void Fill(Store& s)
{
    for (int round = 0; round < 40; ++round) {
        s.SetInt("v_Cash", 5000 + round * 250);
        s.SetText("Crop", round % 2 == 0 ? "Wheat" : "Corn");
        s.SetInt("currentLevel", round % 9);
        s.SetInt("UnlockLevelsWheat", round / 5);
        s.SetText("tractor", round % 3 == 0 ? "red" : "green");
        s.SetText("unLockGreen", "true");
        s.SetText("ControlMode", "Tilt");
        s.SetText("Sounds", "SoundOn");
        s.SetInt("pickerNum", round / 4);
        s.SetText("secondTex", "nothing");
        s.SetText("nextBonusDate", "2027-01-01 00:0" + std::to_string(round % 10) + ":00");
        s.SetInt("url_" + std::to_string(round % 3), round % 3 + 1);
        s.SetText("I2 Language", "English (United States)");
        for (int i = 0; i < 20; ++i) s.SetText("note." + std::to_string(i), std::string(300, static_cast<char>('a' + round % 26)));
        s.Commit();
    }
}

struct Tally {
    int copies = 0, unchanged = 0, detected = 0, silent = 0, keysLost = 0;
};

// Opens a damaged copy and compares it with what was saved.
void Judge(const fs::path& file, const Entries& saved, Tally& t)
{
    int said = 0;
    Entries got;
    {
        Store s(file, [&](StoreSeverity, const std::string&) { ++said; }, Durability::Throwaway);
        got = s.Entries();
    }
    ++t.copies;
    int lost = 0;
    bool changed = got.size() > saved.size();
    for (const auto& [key, value] : saved) {
        const auto it = std::find_if(got.begin(), got.end(), [&](const auto& e) { return e.first == key; });
        if (it == got.end()) {
            ++lost;
        } else if (!(it->second == value)) {
            changed = true;
        }
    }
    t.keysLost += lost;
    if (said > 0) {
        ++t.detected;
    } else if (changed || lost > 0) {
        ++t.silent;
        ADD_FAILURE() << file << ": changed without a word";
    } else {
        ++t.unchanged;
    }
}

class StoreDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            Store s(dir / "save.db");
            Fill(s);
            saved = s.Entries();
        }
        original = ReadBytes(dir / "save.db");
    }
    void Report(const char* kind, const Tally& t) const
    {
        std::cout << "damage " << kind << ": " << t.copies << " copies, " << t.detected << " detected, "
                  << t.unchanged << " no effect, " << t.silent << " silently changed, " << t.keysLost
                  << " keys lost (all reported)\n";
        EXPECT_EQ(t.silent, 0) << kind;
    }

    StoreFolder folder;
    fs::path dir = folder.path;
    Entries saved;
    std::string original;
    std::mt19937 random{14};
};

TEST_F(StoreDamageTest, BitFlipsZeroedPagesAndCutsAreReportedNeverSilent)
{
    const fs::path copy = dir / "copy.db";
    Tally flips;
    for (int i = 0; i < 300; ++i) {
        std::string bytes = original;
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
        fs::remove_all(dir / "copy.db.corrupt");
        WriteBytes(copy, bytes);
        Judge(copy, saved, flips);
    }
    Report("bit flip", flips);

    Tally zeroed;
    const std::size_t pages = original.size() / 4096;
    for (std::size_t page = 0; page < pages; ++page) {
        std::string bytes = original;
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page * 4096),
                  bytes.begin() + static_cast<std::ptrdiff_t>((page + 1) * 4096), '\0');
        WriteBytes(copy, bytes);
        Judge(copy, saved, zeroed);
    }
    Report("zeroed page", zeroed);

    Tally cut;
    for (std::size_t size : {std::size_t{4097}, std::size_t{100}, original.size() - 1, original.size() / 2}) {
        WriteBytes(copy, original.substr(0, size));
        Judge(copy, saved, cut);
    }
    Report("cut short", cut);
}

// A game killed in the middle of its commits, its log then damaged: the copy keeps every commit the game
// had finished (each was checkpointed into the main file), or says what it lost.
TEST_F(StoreDamageTest, DamageToTheLogLosesNoFinishedCommit)
{
    Tally tally;
    int logsWithFrames = 0;
    int commitsLost = 0;
    int reported = 0;
    for (int round = 0; round < 60; ++round) {
        const fs::path file = dir / ("kill" + std::to_string(round) + ".db");
        WriteBytes(file, original);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            close(fds[0]);
            Store s(file);
            for (int n = 1;; ++n) {
                s.SetInt("action", n);
                s.SetInt("v_Cash", n * 3);
                s.Commit();
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(2);
            }
        }
        close(fds[1]);
        usleep(std::uniform_int_distribution<useconds_t>(1000, 20000)(random));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        int committed = 0;
        for (int n = 0; read(fds[0], &n, sizeof n) == sizeof n;) committed = n;
        close(fds[0]);
        const fs::path wal = file.string() + "-wal";
        std::string log = ReadBytes(wal);
        if (log.size() > 32) {
            ++logsWithFrames;
            const std::size_t at = std::uniform_int_distribution<std::size_t>(32, log.size() - 1)(random);
            log[at] = static_cast<char>(log[at] ^ 0x10);
            WriteBytes(wal, log);
        }
        int said = 0;
        Store s(file, [&](StoreSeverity, const std::string&) { ++said; });
        // A kill in the middle of a checkpoint leaves the main file needing the log; damage to the log
        // then can cost the last commit, but never without a word.
        const bool lost = s.GetInt("action") < committed;
        commitsLost += lost && said == 0 ? 1 : 0;
        reported += lost && said > 0 ? 1 : 0;
        EXPECT_FALSE(lost && said == 0) << "round " << round;
        // A kill inside a checkpoint and then a damaged log can leave rows of two commits; never unsaid.
        if (s.GetInt("action") > 0 && said == 0) {
            EXPECT_EQ(s.GetInt("v_Cash"), s.GetInt("action") * 3) << "round " << round;
        }
        ++tally.copies;
    }
    std::cout << "damage log: " << tally.copies << " killed copies, " << logsWithFrames
              << " with frames in the log (damaged), " << commitsLost << " finished commits lost silently, "
              << reported << " lost and reported\n";
    EXPECT_EQ(commitsLost, 0);
}

} // namespace
} // namespace furrow
