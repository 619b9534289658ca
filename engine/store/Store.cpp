#include "engine/store/Store.hpp"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace furrow {

namespace fs = std::filesystem;

namespace {

// Marks the file as ours, so another program's SQLite database is not mistaken for an empty store.
constexpr std::int64_t kApplicationId = 0x46525257; // "FRRW"
constexpr std::int64_t kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

// Compared verbatim with the stored schema: any other layout is not ours. The CHECK keeps rows decodable even
// when a tool writes to the file directly. NaN floats are stored as NULL, since SQLite turns NaN into NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value, "
    "CHECK ((kind = 0 AND typeof(value) = 'integer') OR (kind = 1 AND typeof(value) IN ('real', 'null')) "
    "OR (kind = 2 AND typeof(value) = 'text'))) WITHOUT ROWID";

const sqlite3_destructor_type kStatic = nullptr; // bound text outlives the step: reset follows at once

bool NotADatabase(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement that yields at most one row and reads its first column.
int QueryInt(sqlite3* db, const char* sql, std::int64_t& out)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            out = sqlite3_column_int64(stmt, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int QueryText(sqlite3* db, const char* sql, std::optional<std::string>& out)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)))
                                  : std::string();
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text)
{
    // A null data pointer would bind SQL NULL instead of an empty string.
    const char* data = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text64(stmt, index, data, text.size(), kStatic, SQLITE_UTF8);
}

bool SameValue(const StoreValue& a, const StoreValue& b)
{
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
    case ValueKind::Int:
        return a.i == b.i;
    case ValueKind::Float:
        return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case ValueKind::Text:
        return a.s == b.s;
    }
    return false;
}

bool PathTaken(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix)
{
    fs::path out = p;
    out += suffix;
    return out;
}

} // namespace

Store::Store(fs::path file, WarnFn warn) : filePath(std::move(file)), warnSink(std::move(warn))
{
    if (filePath.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(filePath.parent_path(), ec);
        if (ec) {
            Warn("could not create folder '" + filePath.parent_path().string() + "' (" + ec.message() +
                 "); values will not be saved");
            return;
        }
    }
    std::string reason;
    OpenResult result = Open(reason);
    if (result == OpenResult::NotOurs) {
        Close();
        if (!MoveAside(reason)) {
            return;
        }
        result = Open(reason);
    }
    if (result != OpenResult::Ok) {
        Close();
        Warn("could not open save file '" + filePath.string() + "' (" + reason + "); values will not be saved");
    }
}

Store::~Store() { Close(); }

fs::path Store::DefaultPath()
{
    // Relative XDG paths are invalid and ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0' && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "furrow" / "save.db";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "furrow" / "save.db";
    }
    return fs::path("furrow") / "save.db";
}

Store::OpenResult Store::Open(std::string& reason)
{
    const auto fail = [&](int rc) {
        reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return NotADatabase(rc) ? OpenResult::NotOurs : OpenResult::Failed;
    };

    int rc = sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    std::int64_t applicationId = 0;
    std::int64_t schemaVersion = 0;
    std::int64_t objectCount = 0;
    std::optional<std::string> tableSql;
    if ((rc = QueryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = QueryInt(db, "PRAGMA user_version", schemaVersion)) != SQLITE_OK ||
        (rc = QueryInt(db, "SELECT count(*) FROM sqlite_master", objectCount)) != SQLITE_OK ||
        (rc = QueryText(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tableSql)) !=
            SQLITE_OK) {
        return fail(rc);
    }
    const bool fresh = applicationId == 0 && schemaVersion == 0 && objectCount == 0;
    if (!fresh) {
        if (applicationId != kApplicationId) {
            reason = "not a Furrow save file";
            return OpenResult::NotOurs;
        }
        if (schemaVersion != kSchemaVersion) {
            reason = "unsupported save format version " + std::to_string(schemaVersion);
            return OpenResult::NotOurs;
        }
        if (tableSql != kCreateTable) {
            reason = "unexpected table layout";
            return OpenResult::NotOurs;
        }
    }

    // Durability: a write is committed once its statement returns, and with WAL that means the commit frame has
    // been handed to the OS with write(). A killed process cannot lose what the kernel already holds, so
    // synchronous=NORMAL is enough for that; only a power loss or OS crash could drop the last few commits (the
    // file still stays consistent). FULL would add an fsync to every write for that case alone.
    // If the file system refuses WAL the rollback journal keeps the same guarantee against a process kill.
    std::optional<std::string> journalMode;
    if ((rc = QueryText(db, "PRAGMA journal_mode = WAL", journalMode)) != SQLITE_OK ||
        (rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return fail(rc);
    }
    if (fresh) {
        const OpenResult created = CreateSchema(reason);
        if (created != OpenResult::Ok) {
            return created;
        }
    }

    if ((rc = sqlite3_prepare_v3(db,
                                 "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
                                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                 -1, SQLITE_PREPARE_PERSISTENT, &upsertStmt, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                 &deleteStmt, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &deleteAllStmt,
                                 nullptr)) != SQLITE_OK) {
        return fail(rc);
    }
    return Load(reason);
}

Store::OpenResult Store::CreateSchema(std::string& reason)
{
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateTable + "; PRAGMA application_id = " +
                            std::to_string(kApplicationId) + "; PRAGMA user_version = " +
                            std::to_string(kSchemaVersion) + "; COMMIT;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return NotADatabase(rc) ? OpenResult::NotOurs : OpenResult::Failed;
    }
    return OpenResult::Ok;
}

Store::OpenResult Store::Load(std::string& reason)
{
    values.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW) {
            break;
        }
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        const std::int64_t kind = sqlite3_column_int64(stmt, 1);
        const int type = sqlite3_column_type(stmt, 2);
        StoreValue value;
        bool valid = false;
        if (kind == static_cast<int>(ValueKind::Int) && type == SQLITE_INTEGER) {
            const std::int64_t i = sqlite3_column_int64(stmt, 2);
            valid = i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
            value.kind = ValueKind::Int;
            value.i = static_cast<int>(i);
        } else if (kind == static_cast<int>(ValueKind::Float) && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
            valid = true;
            value.kind = ValueKind::Float;
            value.f = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                          : static_cast<float>(sqlite3_column_double(stmt, 2));
        } else if (kind == static_cast<int>(ValueKind::Text) && type == SQLITE_TEXT) {
            valid = true;
            value.kind = ValueKind::Text;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            value.s.assign(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        }
        if (!valid) {
            sqlite3_finalize(stmt);
            values.clear();
            reason = "invalid value stored for key '" + key + "'";
            return OpenResult::NotOurs;
        }
        values.emplace(std::move(key), std::move(value));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        values.clear();
        reason = sqlite3_errmsg(db);
        return NotADatabase(rc) ? OpenResult::NotOurs : OpenResult::Failed;
    }
    return OpenResult::Ok;
}

void Store::Close()
{
    sqlite3_finalize(upsertStmt);
    sqlite3_finalize(deleteStmt);
    sqlite3_finalize(deleteAllStmt);
    upsertStmt = deleteStmt = deleteAllStmt = nullptr;
    sqlite3_close(db); // the last connection checkpoints and removes the WAL
    db = nullptr;
}

bool Store::MoveAside(const std::string& reason)
{
    fs::path target = WithSuffix(filePath, ".corrupt");
    for (int n = 1; PathTaken(target); ++n) {
        target = WithSuffix(filePath, ".corrupt." + std::to_string(n));
    }
    std::error_code ec;
    fs::rename(filePath, target, ec);
    if (ec) {
        Warn("save file '" + filePath.string() + "' could not be used (" + reason + ") nor moved to '" +
             target.string() + "' (" + ec.message() + "); values will not be saved");
        return false;
    }
    // Journals belong to the old file; left behind, SQLite would replay them into the new one.
    for (const char* side : {"-wal", "-journal"}) {
        const fs::path from = WithSuffix(filePath, side);
        if (PathTaken(from)) {
            fs::rename(from, WithSuffix(target, side), ec);
            if (ec) {
                fs::remove(from, ec);
            }
        }
    }
    fs::remove(WithSuffix(filePath, "-shm"), ec);
    Warn("save file '" + filePath.string() + "' could not be used (" + reason + "); moved it to '" +
         target.string() + "' and started empty");
    return true;
}

int Store::GetInt(std::string_view key, int def) const
{
    const auto it = values.find(key);
    return it != values.end() && it->second.kind == ValueKind::Int ? it->second.i : def;
}

float Store::GetFloat(std::string_view key, float def) const
{
    const auto it = values.find(key);
    return it != values.end() && it->second.kind == ValueKind::Float ? it->second.f : def;
}

std::string Store::GetText(std::string_view key, std::string_view def) const
{
    const auto it = values.find(key);
    return it != values.end() && it->second.kind == ValueKind::Text ? it->second.s : std::string(def);
}

void Store::SetInt(std::string_view key, int v)
{
    StoreValue value;
    value.kind = ValueKind::Int;
    value.i = v;
    Put(key, std::move(value));
}

void Store::SetFloat(std::string_view key, float v)
{
    StoreValue value;
    value.kind = ValueKind::Float;
    value.f = v;
    Put(key, std::move(value));
}

void Store::SetText(std::string_view key, std::string_view v)
{
    StoreValue value;
    value.kind = ValueKind::Text;
    value.s = v;
    Put(key, std::move(value));
}

bool Store::Has(std::string_view key) const { return values.find(key) != values.end(); }

void Store::Delete(std::string_view key)
{
    const auto it = values.find(key);
    if (it == values.end()) {
        return;
    }
    if (db != nullptr) {
        BindText(deleteStmt, 1, key);
        Run(deleteStmt, "delete", key);
    }
    values.erase(it);
}

void Store::DeleteAll()
{
    values.clear();
    if (db != nullptr) {
        Run(deleteAllStmt, "delete all keys", std::nullopt);
    }
}

std::optional<StoreValue> Store::Get(std::string_view key) const
{
    const auto it = values.find(key);
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::pair<std::string, StoreValue>> Store::Entries() const
{
    return {values.begin(), values.end()};
}

void Store::Put(std::string_view key, StoreValue value)
{
    // Rewriting an unchanged value is skipped, so a per-frame set costs one lookup.
    const auto it = values.find(key);
    if (it != values.end() && SameValue(it->second, value)) {
        return;
    }
    Write(key, value);
    if (it != values.end()) {
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
}

void Store::Write(std::string_view key, const StoreValue& value)
{
    if (db == nullptr) {
        return;
    }
    BindText(upsertStmt, 1, key);
    sqlite3_bind_int(upsertStmt, 2, static_cast<int>(value.kind));
    switch (value.kind) {
    case ValueKind::Int:
        sqlite3_bind_int(upsertStmt, 3, value.i);
        break;
    case ValueKind::Float:
        sqlite3_bind_double(upsertStmt, 3, static_cast<double>(value.f));
        break;
    case ValueKind::Text:
        BindText(upsertStmt, 3, value.s);
        break;
    }
    Run(upsertStmt, "save", key);
}

void Store::Run(sqlite3_stmt* stmt, std::string_view verb, std::optional<std::string_view> key)
{
    // Autocommit: the statement is its own transaction, committed before step returns DONE; reset at once so
    // nothing stays open between calls and no bound pointer outlives the caller's buffer.
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        std::string message = "could not ";
        message += verb;
        if (key) {
            message += " key '";
            message += *key;
            message += "'";
        }
        message += " in '" + filePath.string() + "': " + sqlite3_errmsg(db);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        Warn(message);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

void Store::Warn(const std::string& message) const
{
    if (warnSink) {
        warnSink(message);
    } else {
        std::fprintf(stderr, "furrow store: %s\n", message.c_str());
    }
}

} // namespace furrow
