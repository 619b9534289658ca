/*
 * Checks what a Store keeps when its disk is full or its process dies during a commit. The tests
 * switch on a fault through FaultVfs, write and commit, then usually open the same file with
 * another Store to see what really reached the disk. Failed commits must leave their values
 * pending, and a purchase of several keys must land as one.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "FaultVfs.hpp"
#include "StoreTestSupport.hpp"
#include "engine/store/Store.hpp"

namespace furrow {
namespace {

namespace fs = std::filesystem;

class StoreFailedWriteTest : public ::testing::Test {
protected:
    Store::MessageFn Collect()
    {
        // The callback holds the fixture's pointer, so a Store using it must not outlive the test.
        return [this](StoreSeverity s, const std::string& m) { said.emplace_back(s, m); };
    }
    int Errors() const
    {
        int n = 0;
        for (const auto& [severity, text] : said) {
            n += severity == StoreSeverity::Error ? 1 : 0;
        }
        return n;
    }

    // Declared first, so the shim is in place before a test opens a Store and is removed last. Its
    // constructor also clears the full-disk flag and the counters.
    FaultVfs vfs;
    StoreFolder folder;
    fs::path dir = folder.path;
    fs::path file = dir / "save.db";
    std::vector<std::pair<StoreSeverity, std::string>> said;
};

// Buying green with the disk full, then earning the next grant once it has room again.
TEST_F(StoreFailedWriteTest, PurchaseOnAFullDiskLandsWithTheNextCommit)
{
    Store store(file, Collect());
    store.SetInt("v_Cash", 15000);
    ASSERT_TRUE(store.Commit());

    FaultVfs::SetFull(true);
    store.SetInt("v_Cash", 9000);
    store.SetText("unLockGreen", "true");
    EXPECT_FALSE(store.Commit());
    store.SetInt("v_Cash", 9000); // unchanged: skipped, still pending
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.GetText("unLockGreen"), "true"); // the game goes on with the values in memory
    ASSERT_EQ(Errors(), 1) << "one error per cause, not per key or per try";
    EXPECT_NE(said[0].second.find("database or disk is full"), std::string::npos) << said[0].second;

    FaultVfs::SetFull(false);
    // Only the cash is set again; unLockGreen has to come from the writes left pending by the
    // failed commits.
    store.SetInt("v_Cash", 14000);
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.HasPending());

    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("v_Cash"), 14000);
    EXPECT_EQ(reopened.GetText("unLockGreen"), "true");
}

TEST_F(StoreFailedWriteTest, SameValueWrittenAgainAfterAFailureStillLands)
{
    Store store(file, Collect());
    FaultVfs::SetFull(true);
    store.SetText("tractor", "green");
    store.Delete("tractor");
    store.SetInt("pickerNum", 2);
    EXPECT_FALSE(store.Commit());
    FaultVfs::SetFull(false);
    // The value equals the one in memory, so the call may be skipped as unchanged, but the pending
    // write must survive that.
    store.SetInt("pickerNum", 2);
    EXPECT_TRUE(store.Commit());
    Store reopened(file);
    EXPECT_EQ(reopened.GetInt("pickerNum"), 2);
    EXPECT_FALSE(reopened.Has("tractor"));
}

TEST_F(StoreFailedWriteTest, FullDiskAtStartSaysOnceThatProgressIsNotKept)
{
    FaultVfs::SetFull(true);
    Store store(file, Collect());
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("v_Cash", 5000);
    // Without persistence Commit still returns true, so its result alone does not prove that
    // anything is on disk; IsPersistent tells.
    EXPECT_TRUE(store.Commit());
    store.SetInt("v_Cash", 4000);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetInt("v_Cash"), 4000);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].first, StoreSeverity::Error);
    EXPECT_NE(said[0].second.find("progress will not be kept"), std::string::npos) << said[0].second;
}

// Kills the purchase's process just before each file operation of its commit: every reopened save holds
// the whole purchase or none of it.
TEST_F(StoreFailedWriteTest, KillAtAnyPointOfAPurchaseKeepsItWholeOrNotAtAll)
{
    {
        // Closed at the end of this block without a Commit call: both values must be in save.db by
        // then, because the loop copies that file alone.
        Store seed(file);
        seed.SetInt("v_Cash", 15000);
        seed.SetText("tractor", "red");
    }
    int whole = 0;
    int none = 0;
    for (int point = 1;; ++point) {
        const fs::path copy = dir / ("point" + std::to_string(point) + ".db");
        fs::copy_file(file, copy);
        // No Store is open in the parent here, as an SQLite connection must not be carried across
        // a fork. The child counts in its own copy of the counters.
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            Store store(copy);
            // Set after the store is open, so that operations done while opening are not counted.
            FaultVfs::KillAt(point);
            store.SetInt("v_Cash", store.GetInt("v_Cash") - 6000);
            store.SetText("unLockGreen", "true");
            store.SetText("tractor", "green");
            store.Commit();
            // Leaves without running destructors, so the child does not tear down the fixture the
            // parent still uses.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        Store reopened(copy);
        // 15000 - 6000 = 9000. A mix, such as 9000 with a red tractor, matches neither state and
        // fails.
        const bool bought = reopened.GetInt("v_Cash") == 9000 && reopened.GetText("unLockGreen") == "true" &&
                            reopened.GetText("tractor") == "green";
        const bool untouched = reopened.GetInt("v_Cash") == 15000 && !reopened.Has("unLockGreen") &&
                               reopened.GetText("tractor") == "red";
        EXPECT_TRUE(bought || untouched) << "kill point " << point;
        whole += bought ? 1 : 0;
        none += untouched ? 1 : 0;
        // A normal exit means the commit needed fewer operations than point, so all kill points
        // have been tried.
        if (WIFEXITED(status)) {
            EXPECT_TRUE(bought);
            break;
        }
        ASSERT_LT(point, 200);
    }
    RecordProperty("kill_points_whole", whole);
    RecordProperty("kill_points_none", none);
    EXPECT_GT(none, 0);
    // The run that survives adds one, so a second shows that a kill late in the commit also kept
    // the purchase.
    EXPECT_GT(whole, 1);
}

} // namespace
} // namespace furrow
