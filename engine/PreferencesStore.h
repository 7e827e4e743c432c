// A key-value store of typed preferences (int, float, string) on SQLite: one table,
// every set written at once, damaged files set aside instead of overwritten.
#pragma once

#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// What a key holds; None for a key that is not stored.
enum class PrefType { None, Int, Float, String };

// One change of a batch: a string value to store under the key, or none to delete it.
struct PrefChange {
    std::string key;
    std::optional<std::string> value;
};

class PreferencesStore {
public:
    // Opens (or creates) the store at path. A file that is not a preferences store
    // (not a database, another schema, corrupt) is renamed to
    // "<path>.damaged-<YYYYMMDD-HHMMSS>" with a warning and a fresh store is created
    // in its place, holding every row that could still be read from the old file. When
    // the file cannot be written (read-only file or place, missing folder, locked by
    // another process) the store lives in memory for this run: with the file's values
    // when it can be read (a warning that changes will not be kept), empty otherwise (an
    // error). Never returns null.
    static std::unique_ptr<PreferencesStore> OpenFile(const std::string& path);
    static std::unique_ptr<PreferencesStore> OpenInMemory();

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Getters return def when the key is missing and also when it holds a value of
    // another type (an int key read with GetFloat gives def); TypeOf tells the two apart.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    // Each set replaces the key's value and type and is committed before it returns
    // (false, with an error logged, when the write failed).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    PrefType TypeOf(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Every change of the batch in one transaction: all are kept, or (false, logged) none.
    bool ApplyStrings(const std::vector<PrefChange>& changes);

    // True when the values live only in memory (asked for, or the file fallback).
    bool IsInMemory() const { return path_.empty(); }
    // The file of the store; empty for an in-memory store.
    const std::string& Path() const { return path_; }
    // Why a store opened from a file keeps its changes in memory only; empty when the file
    // keeps them (and for a store asked for in memory).
    const std::string& Problem() const { return problem_; }
    // Whether the values are those of a file that could be read but not written.
    bool IsReadOnlyCopy() const { return readOnlyCopy_; }

private:
    PreferencesStore(sqlite3* db, std::string path);
    bool PrepareStatements();
    bool WriteValue(std::string_view key, int type);
    bool Finish(sqlite3_stmt* stmt, std::string_view what, std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    // Kept prepared for the life of the store: a write is one step of setStmt_.
    sqlite3_stmt* getStmt_ = nullptr;
    sqlite3_stmt* setStmt_ = nullptr;
    sqlite3_stmt* deleteStmt_ = nullptr;
    sqlite3_stmt* deleteAllStmt_ = nullptr;
    std::string problem_;
    bool readOnlyCopy_ = false;
};

}  // namespace engine
