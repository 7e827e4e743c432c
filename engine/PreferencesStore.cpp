// The SQLite preferences store: opening with checks, setting damaged files aside,
// and typed reads and writes through statements prepared once.
#include "engine/PreferencesStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// The type tags of the "type" column.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// "value" has no declared type, so SQLite keeps each value in the storage class it
// was bound with (an int stays INTEGER, a float REAL, a string TEXT).
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type IN (1, 2, 3)),"
    " value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

enum class OpenOutcome { Ok, Damaged, Unwritable };

struct OpenAttempt {
    OpenOutcome outcome = OpenOutcome::Ok;
    sqlite3* db = nullptr;
    std::string reason;
};

// Not-a-database and corruption mean the file itself is bad; anything else
// (read-only, missing folder, locked, I/O) means we cannot use it, not that it is bad.
OpenOutcome Classify(int rc) {
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT)
        return OpenOutcome::Damaged;
    return OpenOutcome::Unwritable;
}

OpenAttempt Fail(sqlite3* db, OpenOutcome outcome, std::string reason) {
    sqlite3_close(db);
    return {outcome, nullptr, std::move(reason)};
}

OpenAttempt FailRc(sqlite3* db, int rc) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Fail(db, Classify(rc), std::move(reason));
}

// Runs sql and collects the first column of every row as text.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
    auto collect = [](void* out, int columns, char** values, char**) {
        auto* list = static_cast<std::vector<std::string>*>(out);
        if (list && columns > 0) list->push_back(values[0] ? values[0] : "");
        return 0;
    };
    return sqlite3_exec(db, sql, collect, rows, nullptr);
}

// An empty database is fresh (the schema is still to be made); an existing one must
// hold our table as we made it.
OpenAttempt CheckSchema(sqlite3* db, bool* fresh) {
    std::vector<std::string> tables;
    int rc = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", &tables);
    if (rc != SQLITE_OK) return FailRc(db, rc);
    *fresh = tables.empty();
    if (*fresh) return {OpenOutcome::Ok, db, {}};
    std::vector<std::string> columns;
    rc = Query(db, "SELECT name FROM pragma_table_info('prefs')", &columns);
    if (rc != SQLITE_OK) return FailRc(db, rc);
    if (columns != std::vector<std::string>{"key", "type", "value"})
        return Fail(db, OpenOutcome::Damaged, "it holds no preferences table of the expected form");
    return {OpenOutcome::Ok, db, {}};
}

OpenAttempt TryOpen(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return FailRc(db, rc);
    sqlite3_extended_result_codes(db, 1);
    // A second instance of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 2000);
    if (sqlite3_db_readonly(db, "main") == 1) return Fail(db, OpenOutcome::Unwritable, "the file is read-only");

    // The checks only read, so a damaged file is set aside exactly as it was found.
    std::vector<std::string> check;
    rc = Query(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return FailRc(db, rc);
    if (check.empty() || check.front() != "ok")
        return Fail(db, OpenOutcome::Damaged, "integrity check failed: " + (check.empty() ? "" : check.front()));
    bool fresh = false;
    OpenAttempt attempt = CheckSchema(db, &fresh);
    if (attempt.outcome != OpenOutcome::Ok) return attempt;

    std::vector<std::string> mode;
    rc = Query(db, "PRAGMA journal_mode = WAL", &mode);
    if (rc != SQLITE_OK) return FailRc(db, rc);
    // WAL alone would default to FULL here; NORMAL stays crash-safe in WAL mode and
    // makes a single write many times cheaper.
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    // Taking the write lock proves the file (and its WAL beside it) can be written
    // now, rather than at the first set in the middle of a game.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailRc(db, rc);
    if (mode.empty() || mode.front() != "wal")
        Log::Warning("preferences store " + path + ": write-ahead logging unavailable, using journal mode " +
                     (mode.empty() ? std::string("?") : mode.front()));
    return attempt;
}

// One stored row, as read from a file that is being set aside or cannot be written.
struct Row {
    std::string key;
    int type = 0;
    sqlite3_int64 i = 0;
    double f = 0;
    bool isNull = false;
    std::string text;
};

// Appends to rows every row a scan in the given order reaches before it stops at a damaged
// page; a row of an unknown type is skipped. Returns whether the scan ran to its end.
bool ScanRows(sqlite3* db, const char* order, std::vector<Row>* rows) {
    const std::string sql = std::string("SELECT key, type, value FROM prefs ORDER BY key ") + order;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row r;
        const unsigned char* key = sqlite3_column_text(stmt, 0);
        r.type = sqlite3_column_int(stmt, 1);
        if (!key || r.type < kTypeInt || r.type > kTypeString) continue;
        r.key.assign(reinterpret_cast<const char*>(key), sqlite3_column_bytes(stmt, 0));
        r.isNull = sqlite3_column_type(stmt, 2) == SQLITE_NULL;
        r.i = sqlite3_column_int64(stmt, 2);
        r.f = sqlite3_column_double(stmt, 2);
        if (const unsigned char* t = sqlite3_column_text(stmt, 2))
            r.text.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt, 2));
        rows->push_back(std::move(r));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// A read-only connection to path: the usual one, or, where the file's folder cannot hold
// the shared-memory file a read needs, one that takes the file as it is on disk.
sqlite3* OpenForReading(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((uri + query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 200);
            std::vector<std::string> tables;
            if (Query(db, "SELECT name FROM sqlite_schema", &tables) == SQLITE_OK) return db;
        }
        sqlite3_close(db);
    }
    return nullptr;
}

// Every readable row of a preferences store at path: a scan from each end of the key order,
// so that one damaged page loses only the rows on it. Nullopt when the file cannot be read
// as our store at all.
std::optional<std::vector<Row>> ReadableRows(const std::string& path) {
    std::optional<std::vector<Row>> found;
    sqlite3* db = OpenForReading(path);
    if (!db) return found;
    std::vector<std::string> columns;
    if (Query(db, "SELECT name FROM pragma_table_info('prefs')", &columns) == SQLITE_OK &&
        columns == std::vector<std::string>{"key", "type", "value"}) {
        std::vector<Row>& rows = found.emplace();
        if (!ScanRows(db, "ASC", &rows)) {
            std::vector<Row> tail;
            ScanRows(db, "DESC", &tail);
            std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
            for (Row& r : tail)
                if (!std::binary_search(rows.begin(), rows.end(), r,
                                        [](const Row& a, const Row& b) { return a.key < b.key; }))
                    rows.push_back(std::move(r));
        }
    }
    sqlite3_close(db);
    return found;
}

// Writes the rows into db in one transaction; false (nothing written) on any failure.
bool InsertRows(sqlite3* db, const std::vector<Row>& rows) {
    if (rows.empty()) return true;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &stmt,
                                 nullptr) == SQLITE_OK;
    for (size_t n = 0; ok && n < rows.size(); ++n) {
        const Row& r = rows[n];
        sqlite3_bind_text64(stmt, 1, r.key.data(), r.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(stmt, 2, r.type);
        if (r.isNull) sqlite3_bind_null(stmt, 3);
        else if (r.type == kTypeInt) sqlite3_bind_int64(stmt, 3, r.i);
        else if (r.type == kTypeFloat) sqlite3_bind_double(stmt, 3, r.f);
        else sqlite3_bind_text64(stmt, 3, r.text.data(), r.text.size(), SQLITE_STATIC, SQLITE_UTF8);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the damaged file (and the journal files SQLite keeps beside it, which
// must not be replayed into the fresh store) to a free "<path>.damaged-<time>" name.
bool SetAside(const std::string& path, std::string* aside) {
    namespace fs = std::filesystem;
    std::string base = path + ".damaged-" + Timestamp();
    std::error_code ec;
    *aside = base;
    for (int n = 2; fs::exists(*aside, ec) && n < 1000; ++n) *aside = base + "-" + std::to_string(n);
    fs::rename(path, *aside, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, *aside + suffix, ignored);
    }
    return true;
}

// Reads the row of key, if any, and hands it to f(stmt, type tag).
template <class F>
void Lookup(sqlite3_stmt* get, std::string_view key, F&& f) {
    if (!get) return;
    sqlite3_bind_text64(get, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) f(get, sqlite3_column_int(get, 0));
    else if (rc != SQLITE_DONE)
        Log::Error("preferences: cannot read '" + std::string(key) + "': " + sqlite3_errmsg(sqlite3_db_handle(get)));
    sqlite3_reset(get);
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::OpenFile(const std::string& path) {
    if (path.empty()) {
        Log::Error("preferences: no store file given; preferences are kept in memory for this run");
        std::unique_ptr<PreferencesStore> store = OpenInMemory();
        store->problem_ = "no store file given";
        return store;
    }
    // A store in memory for this run, holding rows; problem says why the file is not used.
    auto inMemory = [](std::string problem, const std::vector<Row>& rows, bool readOnlyCopy) {
        std::unique_ptr<PreferencesStore> store = OpenInMemory();
        if (store->db_ && !InsertRows(store->db_, rows)) Log::Error("preferences: the stored values could not be copied");
        store->problem_ = std::move(problem);
        store->readOnlyCopy_ = readOnlyCopy;
        return store;
    };
    OpenAttempt attempt = TryOpen(path);
    std::vector<Row> salvaged;
    if (attempt.outcome == OpenOutcome::Damaged) {
        // The readable rows (records, settings) go into the fresh store: a few bad pages
        // must not cost the player everything.
        salvaged = ReadableRows(path).value_or(std::vector<Row>{});
        std::string aside;
        if (!SetAside(path, &aside)) {
            Log::Error("preferences store " + path + " is damaged (" + attempt.reason +
                       ") and cannot be set aside; preferences are kept in memory for this run");
            return inMemory(attempt.reason + "; it cannot be set aside", salvaged, false);
        }
        Log::Warning("preferences store " + path + " is damaged (" + attempt.reason + "); moved to " + aside +
                     ", starting with " + std::to_string(salvaged.size()) + " readable records saved from it");
        attempt = TryOpen(path);
    }
    if (attempt.outcome != OpenOutcome::Ok) {
        if (std::optional<std::vector<Row>> rows = ReadableRows(path)) {
            Log::Warning("preferences store " + path + " cannot be written (" + attempt.reason + "); its " +
                         std::to_string(rows->size()) + " values are used, but changes will not be kept");
            return inMemory(attempt.reason, *rows, true);
        }
        Log::Error("preferences store " + path + " cannot be written (" + attempt.reason +
                   "); preferences are kept in memory for this run");
        return inMemory(attempt.reason, salvaged, false);
    }
    if (!InsertRows(attempt.db, salvaged))
        Log::Error("preferences store " + path + ": the saved records could not be written into the fresh store");
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(attempt.db, path));
    if (!store->PrepareStatements()) return inMemory("its statements cannot be prepared", {}, false);
    return store;
}


std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Only when memory runs out; the store then answers every get with its default.
        Log::Error(std::string("preferences: cannot create an in-memory store: ") + sqlite3_errstr(rc));
        sqlite3_close(db);
        db = nullptr;
    }
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(db, {}));
    if (db) store->PrepareStatements();
    return store;
}

PreferencesStore::PreferencesStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PreferencesStore::~PreferencesStore() {
    for (sqlite3_stmt* stmt : {getStmt_, setStmt_, deleteStmt_, deleteAllStmt_}) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

bool PreferencesStore::PrepareStatements() {
    struct Item {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Item items[] = {
        {&getStmt_, "SELECT type, value FROM prefs WHERE key = ?1"},
        // One statement in autocommit mode is one transaction, committed when the step ends.
        {&setStmt_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&deleteStmt_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllStmt_, "DELETE FROM prefs"},
    };
    for (const Item& item : items) {
        if (sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.stmt, nullptr) != SQLITE_OK) {
            Log::Error(std::string("preferences: cannot prepare statements: ") + sqlite3_errmsg(db_));
            return false;
        }
    }
    return true;
}

int PreferencesStore::GetInt(std::string_view key, int def) const {
    int result = def;
    Lookup(getStmt_, key, [&](sqlite3_stmt* row, int type) {
        if (type != kTypeInt) return;
        sqlite3_int64 v = sqlite3_column_int64(row, 1);
        result = static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
    });
    return result;
}

float PreferencesStore::GetFloat(std::string_view key, float def) const {
    float result = def;
    Lookup(getStmt_, key, [&](sqlite3_stmt* row, int type) {
        if (type != kTypeFloat) return;
        // SQLite stores a NaN as NULL; a float row without a value can only be that.
        result = sqlite3_column_type(row, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                             : static_cast<float>(sqlite3_column_double(row, 1));
    });
    return result;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view def) const {
    std::string result(def);
    Lookup(getStmt_, key, [&](sqlite3_stmt* row, int type) {
        if (type != kTypeString) return;
        const unsigned char* text = sqlite3_column_text(row, 1);
        if (text) result.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(row, 1));
    });
    return result;
}

PrefType PreferencesStore::TypeOf(std::string_view key) const {
    PrefType result = PrefType::None;
    Lookup(getStmt_, key, [&](sqlite3_stmt*, int type) {
        if (type == kTypeInt) result = PrefType::Int;
        else if (type == kTypeFloat) result = PrefType::Float;
        else if (type == kTypeString) result = PrefType::String;
    });
    return result;
}

bool PreferencesStore::HasKey(std::string_view key) const { return TypeOf(key) != PrefType::None; }

bool PreferencesStore::SetInt(std::string_view key, int value) {
    if (!setStmt_) return false;
    sqlite3_bind_int(setStmt_, 3, value);
    return WriteValue(key, kTypeInt);
}

bool PreferencesStore::SetFloat(std::string_view key, float value) {
    if (!setStmt_) return false;
    sqlite3_bind_double(setStmt_, 3, value);
    return WriteValue(key, kTypeFloat);
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    if (!setStmt_) return false;
    sqlite3_bind_text64(setStmt_, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    return WriteValue(key, kTypeString);
}

bool PreferencesStore::WriteValue(std::string_view key, int type) {
    sqlite3_bind_text64(setStmt_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(setStmt_, 2, type);
    return Finish(setStmt_, "store", key);
}

bool PreferencesStore::DeleteKey(std::string_view key) {
    if (!deleteStmt_) return false;
    sqlite3_bind_text64(deleteStmt_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Finish(deleteStmt_, "delete", key);
}

bool PreferencesStore::DeleteAll() {
    if (!deleteAllStmt_) return false;
    return Finish(deleteAllStmt_, "delete", "every key");
}

bool PreferencesStore::ApplyStrings(const std::vector<PrefChange>& changes) {
    if (!db_ || !setStmt_ || !deleteStmt_) return false;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(std::string("preferences: cannot begin a batch: ") + sqlite3_errmsg(db_));
        return false;
    }
    bool ok = true;
    for (const PrefChange& c : changes) {
        ok = c.value ? SetString(c.key, *c.value) : DeleteKey(c.key);
        if (!ok) break;
    }
    if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(std::string("preferences: cannot commit a batch: ") + sqlite3_errmsg(db_));
        ok = false;
    }
    if (!ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

bool PreferencesStore::Finish(sqlite3_stmt* stmt, std::string_view what, std::string_view key) const {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        Log::Error("preferences: cannot " + std::string(what) + " '" + std::string(key) + "': " + sqlite3_errmsg(db_));
    sqlite3_reset(stmt);
    // The bound texts belong to the caller; drop them so nothing points at them later.
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace engine
