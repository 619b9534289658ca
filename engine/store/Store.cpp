/*
 * Keeps typed values in memory and mirrors them to one SQLite table. The constructor opens and
 * loads the file; one that is damaged or not ours is moved aside, and rows whose checksums hold
 * are carried into a new file. If no file can be used, db stays null and the store works from
 * memory alone. Reads are answered from values through index, while setters go through Put, which
 * also notes the key in dirty. Commit writes what dirty, clearPending and upgradePending say the
 * file still lacks in one transaction, and resets them after it has succeeded.
 */
#include "engine/store/Store.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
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
// 1: table prefs without checksums (still read, and rewritten as 2 by the first commit); 2: table saved.
constexpr std::int64_t kFirstVersion = 1;
// Stored as user_version. Open accepts this and kFirstVersion alone, so a further format needs its
// own branch there and in WriteAll.
constexpr std::int64_t kSchemaVersion = 2;
// How long SQLite waits for a lock held by another connection before a statement fails as busy.
constexpr int kBusyTimeoutMs = 2000;
constexpr std::size_t kExcerpt = 48;
// A row no game key can name: the digest of every other row, written with each commit. Rows that each read
// well but come from two commits (a torn write whose log was then damaged) no longer add up to it.
constexpr std::string_view kDigestKey = "\x01whole";

// Compared verbatim with the stored schema: any other layout is not ours. The CHECK keeps rows decodable even
// when a tool writes to the file directly. NaN floats are stored as NULL, since SQLite turns NaN into NULL.
constexpr const char* kFirstTable =
    "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value, "
    "CHECK ((kind = 0 AND typeof(value) = 'integer') OR (kind = 1 AND typeof(value) IN ('real', 'null')) "
    "OR (kind = 2 AND typeof(value) = 'text'))) WITHOUT ROWID";
// `sum` is Store::Checksum of the row: damage that leaves the page readable still shows.
constexpr const char* kCreateTable =
    "CREATE TABLE saved(key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value, sum INTEGER NOT NULL, "
    "CHECK ((kind = 0 AND typeof(value) = 'integer') OR (kind = 1 AND typeof(value) IN ('real', 'null')) "
    "OR (kind = 2 AND typeof(value) = 'text'))) WITHOUT ROWID";

const sqlite3_destructor_type kStatic = nullptr; // bound text outlives the step: reset follows at once

// Separates files that cannot be read as a database, which get moved aside, from passing failures
// such as a lock, after which the file stays where it is.
bool NotADatabase(int rc)
{
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff = 11, SQLITE_CORRUPT.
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
            // No row is not an error: out keeps the value the caller gave it.
            rc = SQLITE_OK;
        }
    }
    // Runs on every path; after a failed prepare stmt is null and this does nothing.
    sqlite3_finalize(stmt);
    return rc;
}

// The text counterpart of QueryInt. Without a row out stays as passed in, whereas a row holding
// NULL gives an empty string, so a caller starting from nullopt can tell the two apart.
int QueryText(sqlite3* db, const char* sql, std::optional<std::string>& out)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            // Text first, byte count second: fetching the text may convert it, and the count must
            // be that of the converted form.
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

// Takes the length from SQLite rather than from a terminator, so text with a zero byte inside is
// kept whole. NULL gives an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return {text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// A damaged key can be long or binary; messages show its start.
std::string Excerpt(std::string_view text)
{
    std::string out;
    for (const char c : text.substr(0, kExcerpt)) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // replaced as control characters; with it UTF-8 text passes through.
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    }
    if (text.size() > kExcerpt) {
        out += "...";
    }
    return out;
}

// Decides whether Put may skip a write, so it must tell apart everything the file should.
bool SameValue(const StoreValue& a, const StoreValue& b)
{
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
    case ValueKind::Int:
        return a.i == b.i;
    case ValueKind::Float:
        // Compares bits, not numbers: a NaN equals the same NaN and is not written again each
        // time, while 0.0 and -0.0 count as different.
        return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case ValueKind::Text:
        return a.s == b.s;
    }
    return false;
}

// Does not follow links, so a dangling symbolic link also counts as taken and is not overwritten
// by the rename.
bool PathTaken(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// Appends to the file name without a separator: save.db with .corrupt becomes save.db.corrupt.
fs::path WithSuffix(const fs::path& p, std::string_view suffix)
{
    fs::path out = p;
    out += suffix;
    return out;
}

// FNV-1a over a byte encoding that does not depend on the machine.
class Fnv {
public:
    void Bytes(std::string_view bytes)
    {
        for (const char c : bytes) {
            // The cast stops a negative char from being sign-extended and flipping the upper bits
            // of the hash.
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        }
    }
    // Feeds the lowest width bytes, least significant first: 0x0102 with width 4 goes in as 02 01
    // 00 00 on any machine.
    void Number(std::uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i) {
            const char byte = static_cast<char>((v >> (8 * i)) & 0xffu);
            Bytes(std::string_view(&byte, 1));
        }
    }
    std::uint64_t hash = 0xcbf29ce484222325ull;
};

} // namespace

Store::Store(fs::path file, MessageFn say, Durability mode)
    : filePath(std::move(file)), sink(std::move(say)), durability(mode)
{
    if (filePath.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(filePath.parent_path(), ec);
        if (ec) {
            Say(StoreSeverity::Error, "could not create folder '" + filePath.parent_path().string() + "' (" +
                                          ec.message() + "); progress will not be kept");
            // db is still null here, which makes the store memory-only: setters work, and Commit
            // has nothing to do.
            return;
        }
    }
    std::string reason;
    OpenResult result = Open(reason);
    if (result == OpenResult::NotOurs) {
        // Rows whose checksums still hold are the player's values, whatever else broke.
        const std::map<std::string, StoreValue, std::less<>> whole = Salvage();
        Close();
        if (!MoveAside(reason, whole.size())) {
            return;
        }
        // The old file is out of the way, so this creates a new one with an empty table.
        result = Open(reason);
        if (result == OpenResult::Ok) {
            // Put marks each value dirty because the new file holds none of them; the commit below
            // saves them at once instead of waiting for the game's next save.
            for (const auto& [key, value] : whole) {
                Put(key, value);
            }
            Commit();
        }
    }
    // Reached by a plain failure of the first open and by any failure of the second. Everything
    // loaded or pending is dropped, so the store starts empty and in memory.
    if (result != OpenResult::Ok) {
        Close();
        ClearValues();
        dirty.clear();
        upgradePending = false;
        Say(StoreSeverity::Error,
            "could not open save file '" + filePath.string() + "' (" + reason + "); progress will not be kept");
    }
}

Store::~Store()
{
    // Last chance for pending writes; it needs the connection that Close ends.
    Commit();
    Close();
}

// Tries XDG_DATA_HOME, then .local/share under HOME, and at last a path relative to the working
// directory. An empty variable counts as unset.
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

// Hashes key, kind and value, so a value that ends up under another key or with another kind fails
// too. Changing this encoding makes the rows of existing files look damaged.
std::int64_t Store::Checksum(std::string_view key, const StoreValue& value)
{
    Fnv fnv;
    // Lengths go in ahead of the bytes, so characters cannot move between key and text unnoticed:
    // key "ab" with text "c" hashes differently from key "a" with text "bc".
    fnv.Number(key.size(), 8);
    fnv.Bytes(key);
    fnv.Number(static_cast<std::uint64_t>(value.kind), 1);
    switch (value.kind) {
    case ValueKind::Int:
        // Through uint32_t, so -1 is fed as four ff bytes.
        fnv.Number(static_cast<std::uint32_t>(value.i), 4);
        break;
    case ValueKind::Float: {
        // Every NaN reads back as the quiet one (SQLite keeps NaN as NULL).
        const float f = std::isnan(value.f) ? std::numeric_limits<float>::quiet_NaN() : value.f;
        fnv.Number(std::bit_cast<std::uint32_t>(f), 4);
        break;
    }
    case ValueKind::Text:
        fnv.Number(value.s.size(), 8);
        fnv.Bytes(value.s);
        break;
    }
    // SQLite integers are signed, so the same 64 bits are stored as an int64.
    return std::bit_cast<std::int64_t>(fnv.hash);
}

// Opens or creates the file, checks that it is ours and sound, and loads it. NotOurs means it
// should be moved aside, Failed that it should be left alone. On both, db may still be open, and
// the constructor closes it.
Store::OpenResult Store::Open(std::string& reason)
{
    // SQLite usually hands out a connection even when opening fails, and its message is more
    // precise than the generic text for the code.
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
    // SQLite reads the file lazily, so a file that is no database shows here rather than at the
    // open. The order matters: the last query picks the table name by the version read before it.
    // The chain stops at the first error, with its code in rc.
    if ((rc = QueryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = QueryInt(db, "PRAGMA user_version", schemaVersion)) != SQLITE_OK ||
        (rc = QueryInt(db, "SELECT count(*) FROM sqlite_master", objectCount)) != SQLITE_OK ||
        (rc = QueryText(db,
                        schemaVersion == kFirstVersion
                            ? "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'"
                            : "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'saved'",
                        tableSql)) != SQLITE_OK) {
        return fail(rc);
    }
    // A file just created or of zero length reads 0, 0 and 0. A foreign database with even one
    // table is not fresh, and the id test below turns it away.
    const bool fresh = applicationId == 0 && schemaVersion == 0 && objectCount == 0;
    if (!fresh) {
        if (applicationId != kApplicationId) {
            reason = "not a Furrow save file";
            return OpenResult::NotOurs;
        }
        if (schemaVersion != kSchemaVersion && schemaVersion != kFirstVersion) {
            reason = "unsupported save format version " + std::to_string(schemaVersion);
            return OpenResult::NotOurs;
        }
        // A missing table leaves tableSql without a value, which differs from both layouts. The
        // count rejects any further object, such as an added index, view or trigger.
        if (tableSql != (schemaVersion == kFirstVersion ? kFirstTable : kCreateTable) || objectCount != 1) {
            reason = "unexpected table layout";
            return OpenResult::NotOurs;
        }
    }

    // Journal: WAL keeps every commit whole (a damaged or torn log frame drops its whole transaction, never
    // half of it). Full durability syncs each commit (a phone's battery can run out right after a purchase)
    // and checkpoints it into the main file at once, so the log holds at most the commit in flight and
    // damage to it cannot take older progress along.
    std::optional<std::string> journalMode;
    const char* sync = durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF";
    // The sync level first: switching the journal already syncs at whatever level is set.
    if ((rc = sqlite3_exec(db, sync, nullptr, nullptr, nullptr)) != SQLITE_OK ||
        (rc = QueryText(db, "PRAGMA journal_mode = WAL", journalMode)) != SQLITE_OK) {
        return fail(rc);
    }
    if (fresh) {
        const OpenResult created = CreateSchema(reason);
        if (created != OpenResult::Ok) {
            return created;
        }
    } else {
        // The argument 1 stops the check at the first problem. A sound file gives the single row
        // "ok"; no row at all counts as damage.
        std::optional<std::string> check;
        if ((rc = QueryText(db, "PRAGMA quick_check(1)", check)) != SQLITE_OK) {
            return fail(rc);
        }
        if (check != "ok") {
            reason = "damaged: " + Excerpt(check.value_or("no answer from the integrity check"));
            return OpenResult::NotOurs;
        }
    }
    // Set before Load, which picks its query by it. A fresh file has version 0 here and needs no
    // upgrade.
    upgradePending = schemaVersion == kFirstVersion;
    return Load(reason);
}

// Table, application id and version go in as one transaction: if it is cut short, the file still
// reads as fresh and the next start creates the schema again.
Store::OpenResult Store::CreateSchema(std::string& reason)
{
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateTable + "; PRAGMA application_id = " +
                            std::to_string(kApplicationId) + "; PRAGMA user_version = " +
                            std::to_string(kSchemaVersion) + "; COMMIT;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Copied before the rollback, which replaces the connection's message.
        reason = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return NotADatabase(rc) ? OpenResult::NotOurs : OpenResult::Failed;
    }
    return OpenResult::Ok;
}

// Replaces everything in memory with the rows of the file. A bad row costs only itself, while an
// error in reading fails the whole load.
Store::OpenResult Store::Load(std::string& reason)
{
    ClearValues();
    dirty.clear();
    storedDigest.clear();
    sqlite3_stmt* stmt = nullptr;
    // Both queries give four columns in the same order, so one loop reads either format.
    int rc = sqlite3_prepare_v2(db,
                                upgradePending ? "SELECT key, kind, value, NULL FROM prefs"
                                               : "SELECT key, kind, value, sum FROM saved",
                                -1, &stmt, nullptr);
    // A failed prepare skips the loop and reaches the SQLITE_DONE test below as an error.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW) {
            break;
        }
        std::string key = ColumnText(stmt, 0);
        const std::int64_t kind = sqlite3_column_int64(stmt, 1);
        // The digest row is set aside here, so it never becomes a value that Entries or a getter
        // could return.
        if (key == kDigestKey) {
            storedDigest = ColumnText(stmt, 2);
            continue;
        }
        const int type = sqlite3_column_type(stmt, 2);
        StoreValue value;
        bool valid = false;
        if (kind == static_cast<int>(ValueKind::Int) && type == SQLITE_INTEGER) {
            const std::int64_t i = sqlite3_column_int64(stmt, 2);
            // Tested on the 64-bit number, before the cast cuts it: 3000000000 is beyond a 32-bit
            // int and makes the row invalid.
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
            value.s = ColumnText(stmt, 2);
        }
        // Rows of the first format carry no checksum.
        if (valid && sqlite3_column_type(stmt, 3) != SQLITE_NULL) {
            valid = sqlite3_column_int64(stmt, 3) == Checksum(key, value);
        }
        if (!valid) {
            // The other rows stay good; the next commit deletes this one from the file.
            Say(StoreSeverity::Warning, "save file '" + filePath.string() + "': the value of key '" + Excerpt(key) +
                                            "' is damaged; dropped it");
            // An entry without a value means "delete this key" to WriteAll.
            dirty.insert_or_assign(std::move(key), std::nullopt);
            continue;
        }
        Insert(std::move(key), std::move(value));
    }
    sqlite3_finalize(stmt);
    // Rows read before the error are dropped as well, so half a file is never taken for the whole.
    if (rc != SQLITE_DONE) {
        ClearValues();
        dirty.clear();
        reason = sqlite3_errmsg(db);
        return NotADatabase(rc) ? OpenResult::NotOurs : OpenResult::Failed;
    }
    // Skipped when the file has no digest yet, and after a dropped row, whose absence alone would
    // change the sum. A mismatch only warns, since each row passed its own check.
    if (!storedDigest.empty() && dirty.empty() && storedDigest != Digest()) {
        Say(StoreSeverity::Warning, "save file '" + filePath.string() +
                                        "': its values are not all from the same save (a write cut short and a "
                                        "damaged log); kept them as found");
    }
    return OpenResult::Ok;
}

// Collects the rows of a rejected file that still match their checksums. It needs the connection
// Open left behind, so it runs before Close. Without a readable saved table the result is empty,
// and a read error midway ends the scan with the rows found so far.
std::map<std::string, StoreValue, std::less<>> Store::Salvage()
{
    std::map<std::string, StoreValue, std::less<>> whole;
    sqlite3_stmt* stmt = nullptr;
    if (db == nullptr ||
        sqlite3_prepare_v2(db, "SELECT key, kind, value, sum FROM saved", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return whole;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        StoreValue value;
        value.kind = static_cast<ValueKind>(sqlite3_column_int(stmt, 1));
        // Decodes by how the value is stored, not by its kind; if the two disagree, the checksum
        // test below is there to sort the row out.
        switch (sqlite3_column_type(stmt, 2)) {
        case SQLITE_INTEGER:
            value.i = sqlite3_column_int(stmt, 2);
            break;
        case SQLITE_FLOAT:
            value.f = static_cast<float>(sqlite3_column_double(stmt, 2));
            break;
        case SQLITE_NULL:
            value.f = std::numeric_limits<float>::quiet_NaN();
            break;
        default:
            value.s = ColumnText(stmt, 2);
            break;
        }
        std::string key = ColumnText(stmt, 0);
        // The old digest covers the old set of rows; the commit that saves the rescued ones writes
        // its own.
        if (key == kDigestKey) {
            continue;
        }
        // Checksum feeds no value for an unknown kind, so a match would prove nothing about it.
        const bool known = value.kind == ValueKind::Int || value.kind == ValueKind::Float || value.kind == ValueKind::Text;
        if (known && sqlite3_column_type(stmt, 3) == SQLITE_INTEGER && sqlite3_column_int64(stmt, 3) == Checksum(key, value)) {
            whole.insert_or_assign(std::move(key), std::move(value));
        }
    }
    sqlite3_finalize(stmt);
    return whole;
}

// Can be called again or without an open file: finalizing and closing null do nothing.
void Store::Close()
{
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    Finalize();
    sqlite3_close(db); // the last connection checkpoints and removes the WAL
    db = nullptr;
}

// Renames the unusable file and its journals so a new one can take its path. The connection must
// be closed by then. kept only shapes the message; false means the path is still occupied and the
// store has to stay in memory.
bool Store::MoveAside(const std::string& reason, std::size_t kept)
{
    fs::path target = WithSuffix(filePath, ".corrupt");
    // Earlier rescued files are kept: the names tried are .corrupt, .corrupt.1, .corrupt.2 and so
    // on.
    for (int n = 1; PathTaken(target); ++n) {
        target = WithSuffix(filePath, ".corrupt." + std::to_string(n));
    }
    std::error_code ec;
    fs::rename(filePath, target, ec);
    if (ec) {
        Say(StoreSeverity::Error, "save file '" + filePath.string() + "' could not be used (" + reason +
                                      ") nor moved to '" + target.string() + "' (" + ec.message() +
                                      "); progress will not be kept");
        return false;
    }
    // Journals belong to the old file; left behind, SQLite would replay them into the new one.
    for (const char* side : {"-wal", "-journal"}) {
        const fs::path from = WithSuffix(filePath, side);
        if (PathTaken(from)) {
            fs::rename(from, WithSuffix(target, side), ec);
            if (ec) {
                // A journal that cannot be moved is deleted, since it must not stay beside the new
                // file.
                fs::remove(from, ec);
            }
        }
    }
    // Only a shared index of the log, which SQLite rebuilds, so it is not worth keeping.
    fs::remove(WithSuffix(filePath, "-shm"), ec);
    Say(StoreSeverity::Warning,
        "save file '" + filePath.string() + "' could not be used (" + reason + "); moved it to '" +
            target.string() + "' and " +
            (kept == 0 ? std::string("started empty")
                       : "kept the " + std::to_string(kept) + " values that were still whole"));
    return true;
}

// Null for an unknown key. The pointer leads into values and holds until that entry is erased.
const StoreValue* Store::Find(std::string_view key) const
{
    const auto it = index.find(key);
    return it != index.end() ? it->second : nullptr;
}

// For an existing key the value is assigned in place, so the pointer in index stays right; only a
// new key needs an index entry.
void Store::Insert(std::string key, StoreValue value)
{
    const auto [it, added] = values.insert_or_assign(std::move(key), std::move(value));
    if (added) {
        index.emplace(it->first, &it->second);
    }
}

// The index goes first, as it points into values.
void Store::ClearValues()
{
    index.clear();
    values.clear();
}

// A value of another kind is not converted: with Float 2.0 stored, GetInt returns def.
int Store::GetInt(std::string_view key, int def) const
{
    const StoreValue* v = Find(key);
    return v != nullptr && v->kind == ValueKind::Int ? v->i : def;
}

float Store::GetFloat(std::string_view key, float def) const
{
    const StoreValue* v = Find(key);
    return v != nullptr && v->kind == ValueKind::Float ? v->f : def;
}

std::string Store::GetText(std::string_view key, std::string_view def) const
{
    const StoreValue* v = Find(key);
    return v != nullptr && v->kind == ValueKind::Text ? v->s : std::string(def);
}

// A missing key or a value of another kind compares def with text, just as GetText would return
// def.
bool Store::TextIs(std::string_view key, std::string_view text, std::string_view def) const
{
    const StoreValue* v = Find(key);
    return (v != nullptr && v->kind == ValueKind::Text ? std::string_view(v->s) : def) == text;
}

// The three setters only wrap their argument with its kind; Put decides whether there is anything
// to write.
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

// True for a value of any kind, so a typed getter can still return its default.
bool Store::Has(std::string_view key) const { return Find(key) != nullptr; }

// An unknown key returns early and leaves no deletion to commit.
void Store::Delete(std::string_view key)
{
    const auto it = values.find(key);
    if (it == values.end()) {
        return;
    }
    index.erase(std::string_view(it->first));
    values.erase(it);
    // Without a file no commit would ever empty dirty, so nothing is noted.
    if (db != nullptr) {
        dirty.insert_or_assign(std::string(key), std::nullopt);
    }
}

// Earlier pending changes are dropped because the clear covers them. Later ones gather in dirty
// and are applied after it: DeleteAll, then SetInt("a", 1) leaves a alone in the table.
void Store::DeleteAll()
{
    ClearValues();
    dirty.clear();
    clearPending = db != nullptr;
}

std::optional<StoreValue> Store::Get(std::string_view key) const
{
    const StoreValue* v = Find(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return *v;
}

// A copy, so later writes to the store do not disturb a caller walking it.
std::vector<std::pair<std::string, StoreValue>> Store::Entries() const
{
    return {values.begin(), values.end()};
}

void Store::Put(std::string_view key, StoreValue value)
{
    // Rewriting an unchanged value is skipped, so a per-frame set costs one lookup. A value still pending
    // stays pending, so skipping it never loses it.
    const auto it = index.find(key);
    if (it != index.end() && SameValue(*it->second, value)) {
        return;
    }
    // Copied into dirty before the value is moved into memory below. A second write to the same
    // key replaces the first, so a commit writes only the latest.
    if (db != nullptr) {
        dirty.insert_or_assign(std::string(key), value);
    }
    if (it != index.end()) {
        *it->second = std::move(value);
    } else {
        Insert(std::string(key), std::move(value));
    }
}

// Writes all pending changes or none. It returns true also when nothing is pending or no file is
// open; after false the changes stay pending for the next call.
bool Store::Commit()
{
    if (db == nullptr || !HasPending()) {
        return true;
    }
    // IMMEDIATE takes the write lock at the start, so a busy file fails here, after the wait set
    // in Open, rather than halfway through the rows.
    if (!Exec("BEGIN IMMEDIATE") || !WriteAll() || !Exec("COMMIT")) {
        // Saved before the rollback overwrites it.
        const std::string cause = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (upgradePending) {
            // Prepared on the table the rollback took away; prepared again by the next try.
            Finalize();
        }
        // The same cause is reported once, not at each retry; another cause is reported anew.
        if (cause != lastFailure) {
            lastFailure = cause;
            Say(StoreSeverity::Error, "could not save progress to '" + filePath.string() + "' (" + cause +
                                          "); the game goes on and tries again at every later save");
        }
        return false;
    }
    // Only now does the file hold these changes; clearing them any earlier would lose them in a
    // failed commit.
    dirty.clear();
    clearPending = upgradePending = false;
    if (!lastFailure.empty()) {
        lastFailure.clear();
        Say(StoreSeverity::Info, "saved progress to '" + filePath.string() + "' again");
    }
    if (durability == Durability::Full) {
        // Leaves the log empty: damage to it can then only ever touch a commit still in flight.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    return true;
}

// Runs inside Commit's transaction, and any false makes Commit roll back everything done here.
bool Store::WriteAll()
{
    if (upgradePending) {
        // The first format is rewritten whole, rows with their checksums, in the same transaction.
        if (!Exec(kCreateTable) || !Prepare()) {
            return false;
        }
        // All values are written, not just dirty ones, because the new table starts empty. Pending
        // deletions need no step: their keys are not in values, and the old table goes.
        for (const auto& [key, value] : values) {
            if (!Upsert(key, value)) {
                return false;
            }
        }
        // The version changes in the same transaction as the tables, so a file never claims a
        // format it does not have.
        return WriteDigest() && Exec("DROP TABLE prefs") && Exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    }
    // The clear comes before the single rows, or it would delete what was set after DeleteAll.
    if (!Prepare() || (clearPending && !Step(deleteAllStmt))) {
        return false;
    }
    for (const auto& [key, value] : dirty) {
        if (value) {
            if (!Upsert(key, *value)) {
                return false;
            }
        } else {
            BindText(deleteStmt, 1, key);
            if (!Step(deleteStmt)) {
                return false;
            }
        }
    }
    // Written even if only deletions were pending, since they change the sum too.
    return WriteDigest();
}

// Folds the row checksums into one number, so a missing, extra or stale row shows. It depends on
// the order of values, which must be the same when saving and loading.
std::string Store::Digest() const
{
    // The rows in key order; the file holds exactly these once a commit has succeeded.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const auto& [key, value] : values) {
        hash = (hash ^ static_cast<std::uint64_t>(Checksum(key, value))) * 0x100000001b3ull;
    }
    // Sixteen hex digits with leading zeros; an empty store gives the start value,
    // cbf29ce484222325.
    return fmt::format("{:016x}", hash);
}

// The digest is stored as an ordinary text row with a checksum of its own. It goes through Upsert
// and not Put, so it stays out of values and dirty.
bool Store::WriteDigest()
{
    StoreValue digest;
    digest.kind = ValueKind::Text;
    digest.s = Digest();
    return Upsert(kDigestKey, digest);
}

// Prepares the three statements on first use and keeps them for later commits. The table saved
// must exist by then, which is why an upgrade creates it first.
bool Store::Prepare()
{
    // One test is enough: a partial failure finalizes all three, so they are either all set or all
    // null.
    if (upsertStmt != nullptr) {
        return true;
    }
    const bool ok =
        sqlite3_prepare_v3(db,
                           "INSERT INTO saved(key, kind, value, sum) VALUES (?1, ?2, ?3, ?4) ON CONFLICT(key) "
                           "DO UPDATE SET kind = excluded.kind, value = excluded.value, sum = excluded.sum",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsertStmt, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db, "DELETE FROM saved WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &deleteStmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db, "DELETE FROM saved", -1, SQLITE_PREPARE_PERSISTENT, &deleteAllStmt, nullptr) ==
            SQLITE_OK;
    if (!ok) {
        Finalize();
    }
    return ok;
}

// Resetting the pointers to null lets Prepare build the statements again and makes a second call
// harmless.
void Store::Finalize()
{
    sqlite3_finalize(upsertStmt);
    sqlite3_finalize(deleteStmt);
    sqlite3_finalize(deleteAllStmt);
    upsertStmt = deleteStmt = deleteAllStmt = nullptr;
}

// Inserts the row or overwrites the one with the same key. Prepare must have succeeded before.
bool Store::Upsert(std::string_view key, const StoreValue& value)
{
    BindText(upsertStmt, 1, key);
    sqlite3_bind_int(upsertStmt, 2, static_cast<int>(value.kind));
    switch (value.kind) {
    case ValueKind::Int:
        sqlite3_bind_int(upsertStmt, 3, value.i);
        break;
    case ValueKind::Float:
        // Every float fits a double exactly, so reading it back as a float gives the same number.
        // A NaN is stored as NULL.
        sqlite3_bind_double(upsertStmt, 3, static_cast<double>(value.f));
        break;
    case ValueKind::Text:
        BindText(upsertStmt, 3, value.s);
        break;
    }
    // Taken from the value in memory, so Load can tell whether what it reads back is the same.
    sqlite3_bind_int64(upsertStmt, 4, Checksum(key, value));
    return Step(upsertStmt);
}

// Runs a bound statement once and leaves it ready for the next binding.
bool Store::Step(sqlite3_stmt* stmt)
{
    // Reset at once, so no bound pointer outlives the caller's buffer; the error stays readable on the
    // connection for the caller.
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // These statements return no rows, so anything but SQLITE_DONE is a failure.
    return rc == SQLITE_DONE;
}

bool Store::Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Sends a message to the caller's sink, or to stderr if none was given.
void Store::Say(StoreSeverity severity, const std::string& message) const
{
    if (sink) {
        sink(severity, message);
    } else {
        std::fprintf(stderr, "furrow store: %s\n", message.c_str());
    }
}

} // namespace furrow
