#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// Saved key-value store on one SQLite file. Every value is loaded at open and kept in memory, so reads never
// touch the database; every write goes straight through as its own autocommitted statement.
// Main thread only. A second Store on the same file does not see this one's later writes.
class Store {
public:
    using WarnFn = std::function<void(const std::string&)>;

    // Opens or creates `file` (and its parent directories). A file that is not a store of ours is moved aside to
    // "<file>.corrupt" (or ".corrupt.N") and the store starts empty. Problems go to `warn` (stderr if empty);
    // if the file cannot be opened at all the store keeps working in memory only.
    explicit Store(std::filesystem::path file, WarnFn warn = {});
    ~Store();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // $XDG_DATA_HOME/furrow/save.db, else $HOME/.local/share/furrow/save.db.
    static std::filesystem::path DefaultPath();

    // An absent key, or a key holding another kind of value, gives `def`. GetInt and GetFloat never allocate.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetText(std::string_view key, std::string_view def = "") const;

    // A set replaces whatever the key held, of any kind.
    void SetInt(std::string_view key, int v);
    void SetFloat(std::string_view key, float v);
    void SetText(std::string_view key, std::string_view v);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    // For tools.
    std::optional<StoreValue> Get(std::string_view key) const;
    std::vector<std::pair<std::string, StoreValue>> Entries() const; // sorted by key, bytewise

    const std::filesystem::path& File() const { return filePath; }
    // False when the file could not be opened; values then last only as long as this object.
    bool IsPersistent() const { return db != nullptr; }

private:
    enum class OpenResult { Ok, NotOurs, Failed };

    OpenResult Open(std::string& reason);
    OpenResult CreateSchema(std::string& reason);
    OpenResult Load(std::string& reason);
    void Close();
    bool MoveAside(const std::string& reason);
    void Put(std::string_view key, StoreValue value);
    void Write(std::string_view key, const StoreValue& value);
    void Run(sqlite3_stmt* stmt, std::string_view verb, std::optional<std::string_view> key);
    void Warn(const std::string& message) const;

    std::filesystem::path filePath;
    WarnFn warnSink;
    std::map<std::string, StoreValue, std::less<>> values;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
};

} // namespace furrow
