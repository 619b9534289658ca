#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace furrow {

// The numbers are written to the file; never renumber.
enum class ValueKind { Int = 0, Float = 1, Text = 2 };

// One saved value. Only the field named by `kind` is meaningful; the others stay zero / empty.
struct StoreValue {
    ValueKind kind = ValueKind::Int;
    int i = 0;
    float f = 0.0f;
    std::string s;

    bool operator==(const StoreValue&) const = default;
};

// How hard a commit works to survive the machine stopping, not only the process.
enum class Durability {
    // Each commit is synced to the device and checkpointed into the main file: a power cut loses nothing
    // committed, and damage to the log can only touch the commit in flight.
    Full,
    // No syncs, no checkpoints: for throwaway stores that nobody reopens after a crash.
    Throwaway,
};

enum class StoreSeverity { Info, Warning, Error };

// Saved key-value store on one SQLite file. Every value is loaded at open and kept in memory, so reads never
// touch the database. Writes change memory at once and are written to the file by Commit(), all of them in
// one transaction, so a crash keeps all or none of them. A commit that fails keeps its writes pending; the
// next commit tries them again. Main thread only. A second Store on the same file does not see this one's
// later writes.
class Store {
public:
    using MessageFn = std::function<void(StoreSeverity, const std::string&)>;

    // Opens or creates `file` (and its parent directories). A file that is not a store of ours, or that fails
    // SQLite's quick check, is moved aside to "<file>.corrupt" (or ".corrupt.N") and the store starts with
    // the rows of it whose checksums still hold (empty if none); a row whose checksum fails is dropped. Everything said goes to `say` (stderr if empty); if the file
    // cannot be opened at all the store keeps working in memory only and says so once.
    explicit Store(std::filesystem::path file, MessageFn say = {}, Durability durability = Durability::Full);
    // Commits what is pending.
    ~Store();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // $XDG_DATA_HOME/furrow/save.db, else $HOME/.local/share/furrow/save.db.
    static std::filesystem::path DefaultPath();

    // An absent key, or a key holding another kind of value, gives `def`. GetInt and GetFloat never allocate.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetText(std::string_view key, std::string_view def = "") const;
    // GetText(key, def) == text, without building the string.
    bool TextIs(std::string_view key, std::string_view text, std::string_view def = "") const;

    // A set replaces whatever the key held, of any kind.
    void SetInt(std::string_view key, int v);
    void SetFloat(std::string_view key, float v);
    void SetText(std::string_view key, std::string_view v);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    // Writes every pending change in one transaction. True when nothing is left pending (also when there was
    // nothing to do, and always in memory-only mode). A failure is said once per cause, as an error.
    bool Commit();
    bool HasPending() const { return clearPending || upgradePending || !dirty.empty(); }

    // For tools.
    std::optional<StoreValue> Get(std::string_view key) const;
    std::vector<std::pair<std::string, StoreValue>> Entries() const; // sorted by key, bytewise

    const std::filesystem::path& File() const { return filePath; }
    // False when the file could not be opened; values then last only as long as this object.
    bool IsPersistent() const { return db != nullptr; }

    // The checksum a row of this key and value carries in the file.
    static std::int64_t Checksum(std::string_view key, const StoreValue& value);

private:
    enum class OpenResult { Ok, NotOurs, Failed };

    OpenResult Open(std::string& reason);
    OpenResult CreateSchema(std::string& reason);
    OpenResult Load(std::string& reason);
    void Close();
    std::map<std::string, StoreValue, std::less<>> Salvage();
    std::string Digest() const;
    bool WriteDigest();
    bool MoveAside(const std::string& reason, std::size_t kept);
    void Put(std::string_view key, StoreValue value);
    const StoreValue* Find(std::string_view key) const;
    void Insert(std::string key, StoreValue value);
    void ClearValues();
    bool Upsert(std::string_view key, const StoreValue& value);
    bool Step(sqlite3_stmt* stmt);
    bool Exec(const char* sql);
    bool WriteAll();
    bool Prepare();
    void Finalize();
    void Say(StoreSeverity severity, const std::string& message) const;

    std::filesystem::path filePath;
    MessageFn sink;
    Durability durability;
    std::map<std::string, StoreValue, std::less<>> values;
    // The same values by hash, for reads: keys view the map's own (node-stable) keys.
    std::unordered_map<std::string_view, StoreValue*> index;
    // Changes not yet in the file: a value, or none for a deleted key.
    std::map<std::string, std::optional<StoreValue>, std::less<>> dirty;
    bool clearPending = false;
    // The file is in the first format (no checksums): the next commit rewrites it in the current one.
    bool upgradePending = false;
    // The cause of the last failed commit, so that a failure repeating at every frame is said once.
    std::string lastFailure;
    std::string storedDigest;  // as read at open; empty for saves written before digests
    sqlite3* db = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
};

} // namespace furrow
