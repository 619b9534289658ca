/*
 * Checks the save store from the outside: what a file holds after an ordinary close, an explicit
 * commit, a killed process, an edit by another program or an upgrade from the older layout. The
 * fixture gives each test a fresh folder and gathers the store's messages, so a test can demand
 * the right values and also silence. Many tests write inside a nested scope, let the store's
 * destructor save, and then open a second store on the same path to read the result. The
 * parameterized suites run one body over a table of bad files, damaged rows, durability modes or
 * environments.
 */
#include "engine/store/Store.hpp"

#include "StoreTestSupport.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace furrow {
namespace {

namespace fs = std::filesystem;

// Edits a file behind the store's back, as another program would.
void Exec(const fs::path& p, const char* sql)
{
    // sqlite3_open creates a missing file, which the ForeignDatabase case needs. A failed ASSERT
    // returns from this helper only, so the calling test carries on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection folds a write-ahead log into the main file, so a caller that
    // then reads the file's bytes sees the edit.
    sqlite3_close(db);
}

class StoreTest : public ::testing::Test {
protected:

    // The callback holds this, so a store that uses it must be gone before the fixture is. Several
    // stores in one test add to the same lists, which is why a count that stays at 1 after a
    // reopen means the second store said nothing.
    Store::MessageFn Collect()
    {
        return [this](StoreSeverity severity, const std::string& m) {
            warnings.push_back(m);
            severities.push_back(severity);
        };
    }

    // Members are initialised in the order they are declared, so folder must stay ahead of dir,
    // and dir ahead of file.
    StoreFolder folder;
    fs::path dir = folder.path;
    fs::path file = dir / "save.db";
    std::vector<std::string> warnings; // everything the store said
    // Filled in step with warnings: the same index belongs to the same message.
    std::vector<StoreSeverity> severities;
};

// These three build table entries and expected values. The fields of the other kinds are set to
// zero or left empty, so an expected value is fully defined when it is compared with what Get() or
// Entries() returns.
StoreValue Int(int v) { return {ValueKind::Int, v, 0.0f, {}}; }
StoreValue Float(float v) { return {ValueKind::Float, 0, v, {}}; }
StoreValue Text(std::string v) { return {ValueKind::Text, 0, 0.0f, std::move(v)}; }

// Picks the typed setter by kind, so that one table can mix integers, floats and texts.
void Set(Store& store, const std::string& key, const StoreValue& v)
{
    switch (v.kind) {
    case ValueKind::Int: store.SetInt(key, v.i); break;
    case ValueKind::Float: store.SetFloat(key, v.f); break;
    case ValueKind::Text: store.SetText(key, v.s); break;
    }
}

// Compares through the typed reader as well as Get(); floats bitwise so NaN, -0 and denormals count.
void ExpectHolds(const Store& store, const std::string& key, const StoreValue& want)
{
    SCOPED_TRACE("key '" + key + "'");
    // The two ASSERTs come before the typed reads because got may only be dereferenced when it
    // holds a value.
    const std::optional<StoreValue> got = store.Get(key);
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->kind, want.kind);
    // The defaults 99, 1.0 and "def" differ from every value the tables hold, so a typed read that
    // falls back to its default fails here instead of passing by chance.
    switch (want.kind) {
    case ValueKind::Int: EXPECT_EQ(store.GetInt(key, 99), want.i); break;
    case ValueKind::Float:
        // SQLite has no NaN and stores one as NULL, so the original bits cannot be expected back
        // and any NaN passes.
        if (std::isnan(want.f)) {
            EXPECT_TRUE(std::isnan(store.GetFloat(key, 1.0f)));
        } else {
            // Plain == would let a lost sign through: -0.0f equals 0.0f, but their bits are
            // 0x80000000 and 0.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key, 1.0f)), std::bit_cast<std::uint32_t>(want.f));
        }
        break;
    case ValueKind::Text: EXPECT_EQ(store.GetText(key, "def"), want.s); break;
    }
}

TEST_F(StoreTest, AbsentKeyGivesReaderDefault)
{
    Store store(file, Collect());
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -7), -7);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetText("missing"), "");
    EXPECT_EQ(store.GetText("missing", "none"), "none");
    EXPECT_FALSE(store.Has("missing"));
    EXPECT_FALSE(store.Get("missing").has_value());
    // The file did not exist before this test, so starting a new save counts as normal: the store
    // is persistent and says nothing.
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, ValuesRoundTripAcrossReopen)
{
    // The strings with an embedded NUL are given their length, since the pointer constructor would
    // stop at the NUL and turn the last key into plain "k". The empty key and the empty text are
    // ordinary data and must come back as well.
    const std::vector<std::pair<std::string, StoreValue>> cases = {
        {"int.min", Int(std::numeric_limits<int>::min())},
        {"int.max", Int(std::numeric_limits<int>::max())},
        {"int.zero", Int(0)},
        {"float.tenth", Float(0.1f)},
        {"float.negzero", Float(-0.0f)},
        {"float.denorm", Float(std::numeric_limits<float>::denorm_min())},
        {"float.max", Float(std::numeric_limits<float>::max())},
        {"float.inf", Float(-std::numeric_limits<float>::infinity())},
        {"float.nan", Float(std::numeric_limits<float>::quiet_NaN())},
        {"text.empty", Text("")},
        {"text.utf8", Text("Kartoffel \xc3\xa4 \xe2\x82\xac")},
        {"text.nul", Text(std::string("a\0b", 3))},
        {"text.long", Text(std::string(100000, 'x'))},
        {"", Text("empty key")},
        {std::string("k\0ey", 4), Int(4)},
    };
    // Neither "a" nor "b" exists yet, so the store has to create the missing folders itself.
    const fs::path nested = dir / "a" / "b" / "save.db";
    {
        Store store(nested, Collect());
        for (const auto& [key, value] : cases) {
            Set(store, key, value);
        }
        // Reading back from the store that is still open tells a fault in memory from a fault in
        // the file, which the second loop checks.
        for (const auto& [key, value] : cases) {
            ExpectHolds(store, key, value);
        }
    }
    // Nothing called Commit() above, so these values are in the file only because the first
    // store's destructor wrote them.
    Store reopened(nested, Collect());
    EXPECT_EQ(reopened.Entries().size(), cases.size());
    for (const auto& [key, value] : cases) {
        ExpectHolds(reopened, key, value);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, WrongTypeReadGivesDefault)
{
    Store store(file, Collect());
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    // The text looks like a number on purpose: GetInt and GetFloat must give their defaults and
    // not convert it.
    store.SetText("s", "7");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetText("i", "d"), "d");
    EXPECT_EQ(store.GetText("f", "d"), "d");
}

TEST_F(StoreTest, SetOfAnotherKindReplacesValueDurably)
{
    {
        Store store(file, Collect());
        store.SetInt("k", 1);
        // The key changes from Int to Text before anything is committed. The integer must be gone
        // at once, and after the reopen Get() must return the text kind alone.
        store.SetText("k", "one");
        EXPECT_EQ(store.GetInt("k", -1), -1);
        store.SetInt("n", 3);
        store.SetInt("n", 3); // unchanged
    }
    Store reopened(file, Collect());
    EXPECT_EQ(reopened.Get("k"), Text("one"));
    EXPECT_EQ(reopened.GetInt("n"), 3);
}

// Runs the kill test once for each durability mode; GetParam() is the mode the child process opens
// its store with.
class StoreDurabilityTest : public StoreTest, public ::testing::WithParamInterface<Durability> {};

TEST_P(StoreDurabilityTest, CommittedWritesSurviveKillWithoutClose)
{
    {
        // Puts a row in the file for the child to delete, so a committed delete is tested beside
        // the committed sets. The scope closes this store before fork(), because an SQLite
        // connection must not be carried into a child process.
        Store seed(file, Collect());
        seed.SetInt("gone", 1);
    }
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The child has its own copy of the fixture's memory, so messages collected there would
        // never reach the parent. It is given an empty callback instead.
        Store store(file, {}, GetParam());
        store.SetInt("coins", 42);
        store.SetFloat("volume", 0.75f);
        store.SetText("name", "farm");
        store.Delete("gone");
        store.Commit();
        store.SetInt("uncommitted", 1);
        // SIGKILL cannot be caught, so no destructor runs and the write after Commit() stays
        // pending. _exit is reached only if raise returns, and the parent then fails on
        // WIFSIGNALED.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // Full durability checkpoints every commit and leaves the log empty; a throwaway store recovers its
    // commits from the log.
    ASSERT_TRUE(fs::exists(dir / "save.db-wal"));
    // The size is taken before the next store opens the file, since opening recovers the log and
    // closing can empty or remove it.
    EXPECT_EQ(fs::file_size(dir / "save.db-wal") == 0, GetParam() == Durability::Full);

    Store store(file, Collect());
    // The three sets and the delete belong to one commit and must all be there, while the later
    // write must have left no trace.
    EXPECT_EQ(store.GetInt("coins"), 42);
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetText("name"), "farm");
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_FALSE(store.Has("uncommitted"));
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Store, StoreDurabilityTest, ::testing::Values(Durability::Full, Durability::Throwaway),
                         [](const ::testing::TestParamInfo<Durability>& p) {
                             // Names the cases in test reports, which would otherwise show only
                             // their index.
                             return p.param == Durability::Full ? "Full" : "Throwaway";
                         });

TEST_F(StoreTest, WritesReachTheFileTogetherAtCommit)
{
    Store store(file, Collect());
    store.SetInt("v_Cash", 9000);
    store.SetText("unLockGreen", "true");
    // Deleting a key that was never set must not upset the writes waiting beside it.
    store.Delete("absent");
    EXPECT_EQ(store.GetInt("v_Cash"), 9000); // reads see a write at once
    EXPECT_TRUE(store.HasPending());
    // A second, temporary store reads the same file while the first is still open. It finds
    // nothing, which shows that the two sets so far exist only in the first store's memory.
    EXPECT_TRUE(Store(file).Entries().empty());
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.HasPending());
    // Opened after the commit but before the first store closes, so it is Commit() and not the
    // destructor that put the values there.
    Store other(file);
    EXPECT_EQ(other.GetInt("v_Cash"), 9000);
    EXPECT_EQ(other.GetText("unLockGreen"), "true");
}

// One way to end up with a file the store cannot use as it stands. make starts from a path with no
// file and must leave one there.
struct BadFile {
    const char* name;
    void (*make)(const fs::path&);
    // Zero by default, so only a case whose rows can be rescued has to give a number.
    std::size_t kept = 0; // rows whose checksums still hold
};

// Found by GoogleTest through argument-dependent lookup. Without it a failing case is printed as
// raw bytes, pointers included.
void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.name; }

class StoreBadFileTest : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoreBadFileTest, IsMovedAsideAndStoreKeepsOnlyWholeRows)
{
    GetParam().make(file);
    // Taken before a store touches the file, to prove later that the copy moved aside is the same
    // byte for byte.
    const std::string original = ReadBytes(file);
    const fs::path aside = dir / "save.db.corrupt";
    {
        Store store(file, Collect());
        ASSERT_EQ(warnings.size(), 1u);
        // The closing quote is part of the search because save.db is a prefix of save.db.corrupt:
        // without it, the name of the moved file alone would satisfy this check.
        EXPECT_NE(warnings[0].find(file.string() + "'"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(aside.string()), std::string::npos) << warnings[0];
        EXPECT_EQ(store.Entries().size(), GetParam().kept);
        EXPECT_TRUE(store.IsPersistent());
        // The replacement file must be a working save, so a value is written here and read by the
        // second store below.
        store.SetInt("coins", 9);
    }
    EXPECT_EQ(ReadBytes(aside), original);
    Store reopened(file, Collect());
    // Still the one message from the first opening: the replacement file opens without complaint.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(reopened.GetInt("coins"), 9);
}

// The cases run from bytes that are no database, through databases with a foreign or changed
// layout, to a real save cut short. SqliteHeaderThenGarbage writes 16 + 4080 = 4096 bytes, so it
// begins like a database but has nothing valid behind the opening text.
INSTANTIATE_TEST_SUITE_P(
    Store, StoreBadFileTest,
    ::testing::Values(
        BadFile{"Garbage",
                [](const fs::path& p) {
                    std::string bytes(8192, '\0');
                    for (std::size_t i = 0; i < bytes.size(); ++i) {
                        // A fixed formula gives the same garbage on each run: the first bytes are
                        // 13, 252 and 235.
                        bytes[i] = static_cast<char>((i * 7919u + 13u) & 0xffu);
                    }
                    WriteBytes(p, bytes);
                }},
        BadFile{"SqliteHeaderThenGarbage",
                [](const fs::path& p) { WriteBytes(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')); }},
        BadFile{"ForeignDatabase",
                [](const fs::path& p) { Exec(p, "CREATE TABLE settings(a, b); INSERT INTO settings VALUES (1, 2);"); }},
        BadFile{"OurIdOtherLayout",
                [](const fs::path& p) {
                    {
                        // Opening and closing a store makes a genuine file first, so that only the
                        // table swapped in below is wrong.
                        Store store(p);
                    }
                    Exec(p, "DROP TABLE saved; CREATE TABLE saved(key TEXT PRIMARY KEY, value TEXT);");
                }},
        BadFile{"NewerVersion",
                [](const fs::path& p) {
                    {
                        Store store(p);
                        store.SetInt("coins", 1);
                    }
                    // Only the version number changes. The row and its checksum stay whole, so the
                    // row is carried over to the new file and kept is 1.
                    Exec(p, "PRAGMA user_version = 3;");
                },
                1},
        BadFile{"CutAfterFirstPage",
                [](const fs::path& p) {
                    {
                        Store store(p);
                        // 100 values of 100 bytes make 10000 bytes, too many for one 4096-byte
                        // page, so the cut to 4097 bytes is sure to lose rows.
                        for (int i = 0; i < 100; ++i) {
                            store.SetText("key" + std::to_string(i), std::string(100, 'v'));
                        }
                    }
                    fs::resize_file(p, 4097);
                }}),
    [](const ::testing::TestParamInfo<BadFile>& suite) { return std::string(suite.param.name); });

TEST_F(StoreTest, RepeatedCorruptFilesGetNumberedNames)
{
    for (const char* expected : {"save.db.corrupt", "save.db.corrupt.1", "save.db.corrupt.2"}) {
        // Overwrites the good file that the previous round's store left at the same path. That
        // store was destroyed at the end of its round, and each aside file stays, so the next free
        // number is needed: no suffix, then .1, then .2.
        WriteBytes(file, std::string(4096, '\x7f'));
        Store store(file, Collect());
        EXPECT_TRUE(fs::exists(dir / expected)) << expected;
    }
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(StoreTest, EmptyFileIsANewStore)
{
    // A file of zero bytes holds nothing to rescue, so it is treated like a missing one: no
    // message and nothing moved aside.
    WriteBytes(file, "");
    {
        Store store(file, Collect());
        store.SetInt("coins", 1);
    }
    Store reopened(file, Collect());
    EXPECT_EQ(reopened.GetInt("coins"), 1);
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(fs::exists(dir / "save.db.corrupt"));
}

TEST_F(StoreTest, UnopenablePathWarnsAndKeepsValuesInMemory)
{
    // A plain file stands where a folder is needed, so opening fails for any user, even one whom
    // folder permissions would not stop.
    WriteBytes(dir / "plain", "not a folder");
    Store store(dir / "plain" / "save.db", Collect());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((dir / "plain").string()), std::string::npos) << warnings[0];
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("coins", 3);
    store.Delete("nothing");
    EXPECT_EQ(store.GetInt("coins"), 3);
    // The failure is told once, at opening. The set and the delete that follow work in memory and
    // add no further message.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(StoreTest, SqlLookingKeysAndValuesAreStoredAsData)
{
    // Each string serves as key and as value. They hold quotes, comment marks, a parameter name
    // and LIKE wildcards, which would change a statement if they were pasted into its text.
    const std::vector<std::string> nasty = {
        "x'); DROP TABLE prefs;--", "'; DELETE FROM prefs; --", "\" OR 1=1 --", "?1", "%_\\", "a' || 'b",
    };
    {
        Store store(file, Collect());
        store.SetInt("coins", 5);
        for (const std::string& s : nasty) {
            store.SetText(s, s);
        }
        // Pasted between quotes, this key would make the condition true for every row and empty
        // the save. As data it names an absent key and removes nothing.
        store.Delete("' OR key LIKE '%");
    }
    Store reopened(file, Collect());
    EXPECT_EQ(reopened.GetInt("coins"), 5);
    for (const std::string& s : nasty) {
        EXPECT_EQ(reopened.GetText(s), s);
    }
    // The six strings and "coins" make seven entries.
    EXPECT_EQ(reopened.Entries().size(), nasty.size() + 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllAreDurable)
{
    {
        Store store(file, Collect());
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetText("c", "3");
        // "b" is set and deleted before anything is committed, so the file must never show it.
        store.Delete("b");
        store.Delete("absent");
        EXPECT_TRUE(store.Has("a"));
        EXPECT_FALSE(store.Has("b"));
    }
    {
        Store store(file, Collect());
        EXPECT_TRUE(store.Has("a"));
        EXPECT_FALSE(store.Has("b"));
        EXPECT_TRUE(store.Has("c"));
        store.DeleteAll();
        EXPECT_TRUE(store.Entries().empty());
    }
    {
        Store store(file, Collect());
        EXPECT_TRUE(store.Entries().empty());
        // Writes again in a later session than DeleteAll(), to show that the emptied file still
        // takes and keeps new values.
        store.SetInt("a", 4);
    }
    Store store(file, Collect());
    EXPECT_EQ(store.GetInt("a"), 4);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StoreTest, EntriesAreSortedByKeyBytewise)
{
    // Bytes compare as unsigned: "B" is 0x42, "a" is 0x61 and the last key starts with 0xc3.
    // Compared as signed char, 0xc3 would be -61 and sort before "B".
    const std::vector<std::string> expected = {"", "B", "a", "aa", "b", "\xc3\xa4"};
    {
        Store store(file, Collect());
        for (const char* key : {"b", "\xc3\xa4", "a", "B", "aa", ""}) {
            store.SetInt(key, 1);
        }
    }
    // Reopened, so the order also has to hold for entries loaded from the file, whatever order
    // they were set in.
    Store store(file, Collect());
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.Entries()) {
        keys.push_back(key);
        EXPECT_EQ(value, Int(1));
    }
    EXPECT_EQ(keys, expected);
}

// A save written before rows carried checksums.
void WriteFirstFormat(const fs::path& p, const char* rows)
{
    // The table is called prefs and has no sum column. Kinds 0, 1 and 2 are integer, float and
    // text, and a float may be NULL. rows is SQL appended to the same script; the joined string
    // lives until Exec returns, so its c_str() stays valid for the call.
    Exec(p, (std::string("PRAGMA application_id = 1179800151; PRAGMA user_version = 1; "
                         "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value, "
                         "CHECK ((kind = 0 AND typeof(value) = 'integer') OR (kind = 1 AND typeof(value) IN "
                         "('real', 'null')) OR (kind = 2 AND typeof(value) = 'text'))) WITHOUT ROWID; ") +
             rows)
                .c_str());
}

TEST_F(StoreTest, FirstFormatSaveIsReadAndRewrittenWithChecksums)
{
    WriteFirstFormat(file, "INSERT INTO prefs VALUES ('v_Cash', 0, 9000), ('tractor', 2, 'green'), "
                           "('volume', 1, 0.5);");
    {
        Store store(file, Collect());
        EXPECT_EQ(store.GetInt("v_Cash"), 9000);
        EXPECT_EQ(store.GetText("tractor"), "green");
        EXPECT_EQ(store.GetFloat("volume"), 0.5f);
        // Opening converts the old rows in memory only. The file is rewritten at the next commit,
        // here when the store closes.
        EXPECT_TRUE(store.HasPending()); // the upgrade
        store.SetInt("pickerNum", 1);
    }
    Store reopened(file, Collect());
    EXPECT_EQ(reopened.Entries().size(), 4u);
    EXPECT_EQ(reopened.GetInt("v_Cash"), 9000);
    EXPECT_EQ(reopened.GetInt("pickerNum"), 1);
    // The second opening finds the new layout and has nothing left to upgrade.
    EXPECT_FALSE(reopened.HasPending());
    EXPECT_TRUE(warnings.empty());
    // The store's readers do not show checksums, so the row is read straight from the table.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sum FROM saved WHERE key = 'tractor'", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The sum covers the key together with the value and must match what Checksum() gives for the
    // pair.
    EXPECT_EQ(sqlite3_column_int64(stmt, 0), Store::Checksum("tractor", Text("green")));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Rows that each read well but belong to two commits (one of them rolled back to an older, well-formed
// value, as a torn write behind a damaged log leaves them) are kept, and said.
TEST_F(StoreTest, RowsFromTwoCommitsAreKeptAndSaid)
{
    {
        Store store(file);
        store.SetInt("action", 1);
        store.SetInt("v_Cash", 3);
        store.Commit();
        store.SetInt("action", 2);
        store.SetInt("v_Cash", 6);
    }
    // The checksum is worked out anew for the older value, so the row passes on its own. Only the
    // pair is wrong: the commits wrote 1 with 3 and then 2 with 6, never action 2 with v_Cash 3.
    const std::string older = "UPDATE saved SET value = 3, sum = " + std::to_string(Store::Checksum("v_Cash", Int(3))) +
                              " WHERE key = 'v_Cash'";
    Exec(file, older.c_str());
    Store reopened(file, Collect());
    EXPECT_EQ(reopened.GetInt("action"), 2);
    EXPECT_EQ(reopened.GetInt("v_Cash"), 3);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("its values are not all from the same save"), std::string::npos) << warnings[0];
    EXPECT_EQ(reopened.Entries().size(), 2u);  // the digest is no game key
}

void SaveCoinsAndTractor(const fs::path& p)
{
    // The destructor commits on return, so the rows are in the file when the caller edits them.
    // "tractor" is the untouched row that must survive.
    Store store(p);
    store.SetInt("coins", 9000);
    store.SetText("tractor", "green");
}

struct DamagedRow {
    const char* name;
    void (*make)(const fs::path&); // damages key "coins" of a save that also holds "tractor"
};

void PrintTo(const DamagedRow& d, std::ostream* os) { *os << d.name; }

class StoreDamagedRowTest : public StoreTest, public ::testing::WithParamInterface<DamagedRow> {};

TEST_P(StoreDamagedRowTest, IsDroppedWithAWarningNamingTheKey)
{
    GetParam().make(file);
    {
        Store store(file, Collect());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(severities[0], StoreSeverity::Warning);
        EXPECT_NE(warnings[0].find("'coins'"), std::string::npos) << warnings[0];
        EXPECT_FALSE(store.Has("coins"));
        EXPECT_EQ(store.GetText("tractor"), "green");
    }
    // One bad row does not condemn the file: it stays in place, unlike in the bad file cases, and
    // loses only that row.
    EXPECT_FALSE(fs::exists(dir / "save.db.corrupt"));
    // The bad row was removed from the file, so the warning is not repeated.
    Store reopened(file, Collect());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(reopened.GetText("tractor"), "green");
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoreDamagedRowTest,
    ::testing::Values(
        DamagedRow{"ValueChanged",
                   [](const fs::path& p) {
                       SaveCoinsAndTractor(p);
                       // The sum still belongs to 9000, so the new value no longer matches it.
                       Exec(p, "UPDATE saved SET value = 99000 WHERE key = 'coins';");
                   }},
        DamagedRow{"ChecksumChanged",
                   [](const fs::path& p) {
                       SaveCoinsAndTractor(p);
                       // Here the value is intact and the sum is wrong. The store cannot tell
                       // which of the two was damaged, so it drops the row just the same.
                       Exec(p, "UPDATE saved SET sum = sum + 1 WHERE key = 'coins';");
                   }},
        DamagedRow{"FirstFormatOutOfRange",
                   [](const fs::path& p) {
                       // 5000000000 is above the int limit of 2147483647 but passes the table's
                       // CHECK, since SQLite integers have 64 bits. Old rows have no checksum, so
                       // the range is what gives it away.
                       WriteFirstFormat(p, "INSERT INTO prefs VALUES ('coins', 0, 5000000000), "
                                           "('tractor', 2, 'green');");
                   }}),
    [](const ::testing::TestParamInfo<DamagedRow>& suite) { return std::string(suite.param.name); });

// For xdg and home, nullptr means the variable is unset and "" means it is set but empty.
struct PathCase {
    const char* xdg;
    const char* home;
    const char* expected;
};

// The environment belongs to the whole process, so the old values are saved before each case and
// put back after it; otherwise later tests would see them changed.
class StoreDefaultPathTest : public ::testing::TestWithParam<PathCase> {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            // The text is copied because a later setenv may invalidate the pointer from getenv.
            // nullopt records an unset variable, so TearDown removes it again instead of leaving
            // it empty.
            saved.emplace_back(name, v != nullptr ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, v] : saved) {
            v ? setenv(name, v->c_str(), 1) : unsetenv(name);
        }
    }
    static void Put(const char* name, const char* v) { v != nullptr ? setenv(name, v, 1) : unsetenv(name); }

    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_P(StoreDefaultPathTest, FollowsXdgThenHome)
{
    Put("XDG_DATA_HOME", GetParam().xdg);
    Put("HOME", GetParam().home);
    EXPECT_EQ(Store::DefaultPath(), fs::path(GetParam().expected));
}

// Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all lead to
// .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(Store, StoreDefaultPathTest,
                         ::testing::Values(PathCase{"/data", "/home/u", "/data/furrow/save.db"},
                                           PathCase{nullptr, "/home/u", "/home/u/.local/share/furrow/save.db"},
                                           PathCase{"", "/home/u", "/home/u/.local/share/furrow/save.db"},
                                           PathCase{"relative", "/home/u", "/home/u/.local/share/furrow/save.db"}));

// Reads go through a hash index beside the ordered values: after every step each key reads as the
// ordered entries say, also after the store is reopened.
TEST_F(StoreTest, ReadsAgreeWithEntriesThroughSetsDeletesAndReopen)
{
    struct Step {
        char op; // s: set, d: delete, D: delete all, r: reopen
        std::string key;
        StoreValue value;
    };
    // The steps replace a value by another kind, set a key again after deleting it, and write
    // after DeleteAll(), since an index could keep a stale entry at each of these points.
    const std::vector<Step> steps = {
        {'s', "a", Int(1)},     {'s', "b", Text("x")}, {'s', "a", Float(2)}, {'d', "a", {}},  {'s', "a", Int(3)},
        {'r', "", {}},          {'s', "c", Text("")},  {'D', "", {}},        {'s', "b", Int(4)}, {'d', "zz", {}},
        {'r', "", {}},          {'s', "a", Text("y")}, {'d', "b", {}},       {'r', "", {}},
    };
    // "zz" is deleted but never set, so it stands for a key that is absent throughout.
    const std::vector<std::string> keys = {"a", "b", "c", "zz"};
    auto store = std::make_unique<Store>(file, Collect());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& s = steps[i];
        switch (s.op) {
        case 's': Set(*store, s.key, s.value); break;
        case 'd': store->Delete(s.key); break;
        case 'D': store->DeleteAll(); break;
        // The old store must be destroyed first, so that its writes are in the file. Assigning the
        // new one directly would open the file while those writes were still pending.
        case 'r': store.reset(); store = std::make_unique<Store>(file, Collect()); break;
        }
        // The expected results come from the entries themselves, so the table of steps needs none.
        const auto entries = store->Entries();
        for (const std::string& key : keys) {
            const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
            EXPECT_EQ(store->Has(key), it != entries.end()) << key;
            if (it != entries.end()) {
                ExpectHolds(*store, key, it->second);
            }
            // For an absent key or another kind this is "def", and TextIs must then agree that the
            // key reads as its default.
            const std::string text = store->GetText(key, "def");
            EXPECT_TRUE(store->TextIs(key, text, "def")) << key;
            EXPECT_FALSE(store->TextIs(key, text + "!", "def")) << key;
        }
    }
    EXPECT_TRUE(warnings.empty());
}

} // namespace
} // namespace furrow
