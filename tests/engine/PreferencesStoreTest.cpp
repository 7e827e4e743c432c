// The preferences store on files and in memory, damaged, unwritable and killed-while-writing
// files, the process-wide facade and the user data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/UserPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder that lives as long as the object. Tests declare it before their stores: locals are
// destroyed in reverse order, so a store closes its file before the folder is removed.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer and not a
        // temporary path string.
        std::string pattern = (fs::temp_directory_path() / "ondavar-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do; a folder that cannot be removed is left behind.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Binary mode keeps the bytes exact for comparing files. A file that cannot be opened reads as an
// empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Files beside path whose names start with "<file>.damaged-".
std::vector<fs::path> SetAsideFiles(const std::string& path) {
    std::vector<fs::path> found;
    std::string prefix = fs::path(path).filename().string() + ".damaged-";
    std::error_code ec;
    // With ec, a parent folder that does not exist gives an empty range and not an exception; the
    // test with a missing folder depends on that.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        // SQLite's -wal and -shm companions are left out, so one database set aside counts as one
        // file.
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) found.push_back(entry.path());
    }
    return found;
}

// Asks through a connection of its own. WAL mode is recorded in the database file, so a new
// connection sees what the store chose. On failure the result is an empty string.
std::string JournalMode(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string mode;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The column text belongs to the statement, so it is copied into mode before this. The
    // statement has to go before the connection, which sqlite3_close refuses to close while one is
    // open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return mode;
}

}  // namespace

TEST(PreferencesStore, FileStoreKeepsAllThreeTypesAcrossReopen) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
    {
        // The block ends the first store's life, so the values checked later must come from the
        // file and not from its memory.
        auto store = PreferencesStore::OpenFile(path);
        ASSERT_FALSE(store->IsInMemory());
        EXPECT_TRUE(store->SetInt("record", -42));
        EXPECT_TRUE(store->SetInt("big", INT_MIN));
        EXPECT_TRUE(store->SetFloat("weathertime", 0.1f));
        // SQLite turns a NaN bound as a double into NULL, so this value does not survive as an
        // ordinary number and needs its own check.
        EXPECT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(store->SetString("Aircraft", "HAR"));
        // The quote and semicolons would break a statement pasted together from strings; the two
        // last bytes are one UTF-8 character.
        EXPECT_TRUE(store->SetString("quote", "it's; DROP TABLE prefs; -- \xC3\xA8"));
        EXPECT_TRUE(store->SetString("empty", ""));
        // The same key is written twice with different types: the later write must replace both
        // value and type.
        EXPECT_TRUE(store->SetInt("changed", 1));
        EXPECT_TRUE(store->SetString("changed", "now a string"));
    }
    EXPECT_EQ(JournalMode(path), "wal");
    auto store = PreferencesStore::OpenFile(path);
    EXPECT_EQ(store->GetInt("record"), -42);
    EXPECT_EQ(store->GetInt("big"), INT_MIN);
    EXPECT_EQ(store->GetFloat("weathertime"), 0.1f);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetString("Aircraft"), "HAR");
    EXPECT_EQ(store->GetString("quote"), "it's; DROP TABLE prefs; -- \xC3\xA8");
    EXPECT_EQ(store->TypeOf("empty"), PrefType::String);
    // An empty string is a stored value. Were it taken for a missing key, the default would come
    // back here.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->TypeOf("changed"), PrefType::String);
    EXPECT_EQ(store->GetString("changed"), "now a string");
}

TEST(PreferencesStore, MissingOrOtherTypeGivesTheDefault) {
    auto store = PreferencesStore::OpenInMemory();
    store->SetInt("i", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "text");
    struct Case {
        const char* key;
        PrefType type;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Each key is read as all three types. The defaults -1, -1.5 and "def" differ from the stored
    // values, so a silent conversion would show: the Int 7 read as a float must give -1.5, not 7.
    const Case cases[] = {
        {"missing", PrefType::None, -1, -1.5f, "def"},
        {"i", PrefType::Int, 7, -1.5f, "def"},
        {"f", PrefType::Float, -1, 2.5f, "def"},
        {"s", PrefType::String, -1, -1.5f, "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->TypeOf(c.key), c.type);
        EXPECT_EQ(store->HasKey(c.key), c.type != PrefType::None);
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "def"), c.asString);
    }
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST(PreferencesStore, DeleteKeyAndDeleteAllPersist) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
    {
        auto store = PreferencesStore::OpenFile(path);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "3");
        EXPECT_TRUE(store->DeleteKey("a"));
        // Deleting a key that does not exist counts as success.
        EXPECT_TRUE(store->DeleteKey("never there"));
    }
    {
        // Each deletion is checked by a store opened after the one that made it has closed, so it
        // must have reached the file.
        auto store = PreferencesStore::OpenFile(path);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        EXPECT_TRUE(store->DeleteAll());
    }
    auto store = PreferencesStore::OpenFile(path);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
}

TEST(PreferencesStore, BatchKeepsAllOfItsChangesOrNone) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
    auto store = PreferencesStore::OpenFile(path);
    store->SetString("old", "x");
    store->SetString("gone", "y");
    // In a batch nullopt deletes a key, while an empty string is stored as a value: "b" stays with
    // type String and "gone" disappears.
    ASSERT_TRUE(store->ApplyStrings({{"a", "1"}, {"b", ""}, {"gone", std::nullopt}}));
    {
        // A second store on the same file, opened while the first is still in use, sees the batch
        // because it has been committed.
        auto reopened = PreferencesStore::OpenFile(path);
        EXPECT_EQ(reopened->GetString("a"), "1");
        EXPECT_EQ(reopened->TypeOf("b"), PrefType::String);
        EXPECT_FALSE(reopened->HasKey("gone"));
    }
    // A write that fails in the middle of a batch (here a trigger of another connection
    // refuses one key) undoes the writes before it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // A trigger is part of the database's schema, so it also fires for the store's own connection
    // and outlives the one that created it.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // The order matters: "c" is written and "old" deleted before "bad" fails, so both must be
    // rolled back, and "d" comes after the failure. The checks cover an undone insert, an undone
    // delete and a write that must not slip through.
    EXPECT_FALSE(store->ApplyStrings({{"c", "3"}, {"old", std::nullopt}, {"bad", "!"}, {"d", "4"}}));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetString("old"), "x");
    EXPECT_FALSE(store->HasKey("d"));
    EXPECT_TRUE(store->SetString("after", "ok")) << "the store goes on working";
}

// Writes a valid store with enough keys to span many pages, then overwrites a page in the middle.
void WriteCorruptStore(const std::string& path) {
    {
        auto store = PreferencesStore::OpenFile(path);
        for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'x'));
    }
    // Read after the block has closed the store: the last connection to close moves the WAL into
    // the main file, so these bytes hold the rows.
    std::string bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 16384u);
    // Bytes 8192 to 12287 are the third page of 4 KiB. The first page, with the file header and
    // schema, stays intact, so the file still looks like a database; the size check above keeps
    // the range inside it.
    std::fill(bytes.begin() + 8192, bytes.begin() + 12288, '\xAB');
    WriteAll(path, bytes);
}

// A healthy SQLite file that has a table of its own and no prefs table, so what is wrong with it
// is the schema, not the bytes.
void WriteForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

TEST(PreferencesStore, DamagedFileIsSetAsideAndAFreshStoreOpens) {
    struct Case {
        const char* name;
        void (*make)(const std::string&);
    };
    // Lambdas without captures convert to the plain function pointer in Case, so they can stand
    // beside WriteForeignDatabase.
    const Case cases[] = {
        {"garbage", [](const std::string& p) { WriteAll(p, std::string(3000, 'G') + "not a database"); }},
        {"short garbage", [](const std::string& p) { WriteAll(p, "junk"); }},
        {"foreign schema", WriteForeignDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.File("prefs.sqlite");
        c.make(path);
        // Read before the store opens the path, to prove later that the file set aside is byte for
        // byte the one found.
        std::string original = ReadAll(path);

        // The warning is logged during OpenFile, so the capture has to start before it.
        Log::StartCapture();
        auto store = PreferencesStore::OpenFile(path);
        EXPECT_TRUE(Log::CapturedContains("is damaged", LogLevel::Warning));
        Log::StopCapture();

        ASSERT_FALSE(store->IsInMemory());
        EXPECT_FALSE(store->HasKey("key5"));
        std::vector<fs::path> aside = SetAsideFiles(path);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside.front().string()), original);

        EXPECT_TRUE(store->SetInt("fresh", 1));
        // Closes the store, so the next line shows that the fresh file at the old path keeps its
        // data.
        store.reset();
        EXPECT_EQ(PreferencesStore::OpenFile(path)->GetInt("fresh"), 1);
    }
}

TEST(PreferencesStore, DamagedStoreKeepsItsReadableRows) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
    WriteCorruptStore(path);  // 2000 rows, one page in the middle overwritten
    std::string original = ReadAll(path);

    Log::StartCapture();
    auto store = PreferencesStore::OpenFile(path);
    EXPECT_TRUE(Log::CapturedContains("readable records saved", LogLevel::Warning));
    Log::StopCapture();

    ASSERT_FALSE(store->IsInMemory());
    std::vector<fs::path> aside = SetAsideFiles(path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside.front().string()), original);
    std::vector<std::string> kept;
    // A key may be lost, but one that is present must have its full value. The list kept is
    // compared again after reopening.
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (!store->HasKey(key)) continue;
        kept.push_back(key);
        EXPECT_EQ(store->GetString(key), std::string(40, 'x')) << key;
    }
    // One page of 4 KiB holds well under a tenth of the rows; the rest survive (here the bad
    // page is the first leaf, so only a scan from the other end reaches them).
    EXPECT_GT(kept.size(), 1800u);
    // Fewer than 2000 shows that the overwritten page did hold rows and something had to be
    // recovered.
    EXPECT_LT(kept.size(), 2000u);
    // Keys sort as text, so "key1999" comes before "key2" and "key999" is the last of them.
    EXPECT_TRUE(store->HasKey("key999") && store->HasKey("key998"));  // the end of the key order
    // Saved for good: the fresh file holds them.
    store.reset();
    auto reopened = PreferencesStore::OpenFile(path);
    for (const std::string& key : kept) ASSERT_TRUE(reopened->HasKey(key)) << key;
    // Still one file set aside: the second opening found the rebuilt store sound and did not
    // replace it again.
    EXPECT_EQ(SetAsideFiles(path).size(), 1u);
}

TEST(PreferencesStore, ReadableButUnwritableStoreIsUsedWithoutKeepingChanges) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
    {
        auto store = PreferencesStore::OpenFile(path);
        store->SetInt("BestScore", 4200);
        store->SetFloat("Volume", 0.25f);
        store->SetString("Language", "it-IT");
    }
    // Another process holds the write lock for longer than the store waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything. In WAL mode others
    // can still read, so the store can load the values but not write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    Log::StartCapture();
    auto store = PreferencesStore::OpenFile(path);
    EXPECT_TRUE(Log::CapturedContains("changes will not be kept", LogLevel::Warning));
    Log::StopCapture();
    EXPECT_TRUE(store->IsInMemory());
    EXPECT_TRUE(store->IsReadOnlyCopy());
    EXPECT_FALSE(store->Problem().empty());
    EXPECT_EQ(store->GetInt("BestScore"), 4200);
    EXPECT_EQ(store->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store->GetString("Language"), "it-IT");
    EXPECT_TRUE(store->SetInt("BestScore", 9000));  // for this run only
    EXPECT_EQ(store->GetInt("BestScore"), 9000);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    auto again = PreferencesStore::OpenFile(path);
    EXPECT_TRUE(again->Problem().empty());
    // The 9000 went to the copy in memory, so the file still has 4200. No file was set aside: a
    // locked store is not treated as a damaged one.
    EXPECT_EQ(again->GetInt("BestScore"), 4200);
    EXPECT_TRUE(SetAsideFiles(path).empty());
}

// A payload whose length and content tell which write made it.
std::string Payload(int n) { return std::string(static_cast<size_t>(n % 500), 'p') + std::to_string(n); }

// A child process writes pairs and reports each finished one through a pipe; the parent kills it
// and opens the same file. What was reported must be there, and the file must open without a
// problem or a file set aside.
TEST(PreferencesStore, KilledWritersLeaveTheStoreWholeWithEveryAcknowledgedWrite) {
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
    int next = 1;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer: each pair of sets is acknowledged once both have returned.
            close(acks[0]);
            Log::SetQuiet(true);
            auto store = PreferencesStore::OpenFile(path);
            for (int n = next;; ++n) {
                // _exit skips the exit handlers and buffered output the child inherited from the
                // test program. Codes 3 and 4 tell a failed set from a failed report.
                if (!store->SetString("text", Payload(n)) || !store->SetInt("counter", n)) _exit(3);
                // A write this small to a pipe is atomic, so the parent does not read half a
                // number.
                if (write(acks[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        // The parent's copy of the write end must go: while it is open, the reading loop after the
        // kill would never see end of file and would hang.
        close(acks[1]);
        // Let it write a little, a different amount each round, then kill it mid-stride.
        int last = 0, n = 0;
        // Round 0 reads 20 reports before the kill, round 4 reads 20 + 148 = 168.
        for (int seen = 0; seen < 20 + 37 * round && read(acks[0], &n, sizeof n) == sizeof n; ++seen) last = n;
        // SIGKILL cannot be caught, so the writer gets no chance to close the store. Reports still
        // in the pipe are read afterwards, as they count as acknowledged too.
        kill(child, SIGKILL);
        while (read(acks[0], &n, sizeof n) == sizeof n) last = n;
        close(acks[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // False if the child left through _exit, which would mean that a write failed before the
        // kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own: " << status;
        ASSERT_GT(last, 0);

        auto store = PreferencesStore::OpenFile(path);
        EXPECT_TRUE(store->Problem().empty()) << store->Problem();
        EXPECT_TRUE(SetAsideFiles(path).empty());
        const int counter = store->GetInt("counter");
        // The counter may be ahead of last: the kill can fall after SetInt returned and before the
        // report was sent.
        EXPECT_GE(counter, last);
        const std::string text = store->GetString("text");
        // The text is set before the counter, so a kill between the two leaves the text one ahead:
        // with counter 57 it is Payload(57) or Payload(58).
        EXPECT_TRUE(text == Payload(counter) || text == Payload(counter + 1)) << counter;
        // Counting goes on from what the file holds, so the next round's numbers continue the
        // series.
        next = counter + 1;
    }
}

TEST(PreferencesStore, UnwritablePlaceFallsBackToMemory) {
    TempDir dir;
    std::string missingFolder = dir.File("no/such/folder/prefs.sqlite");
    std::string folder = dir.File("a-folder");
    fs::create_directory(folder);
    // Two ways to fail: a folder in the path is missing, or the path itself is a folder. Neither
    // is damage, so nothing may be renamed, and the missing folders are not created.
    for (const std::string& path : {missingFolder, folder}) {
        SCOPED_TRACE(path);
        Log::StartCapture();
        auto store = PreferencesStore::OpenFile(path);
        EXPECT_TRUE(Log::CapturedContains("kept in memory", LogLevel::Error));
        Log::StopCapture();
        EXPECT_TRUE(store->IsInMemory());
        EXPECT_TRUE(store->SetString("k", "v"));
        EXPECT_EQ(store->GetString("k"), "v");
        EXPECT_TRUE(SetAsideFiles(path).empty());
    }
    EXPECT_FALSE(fs::exists(missingFolder));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(PreferencesStore, ReadOnlyFolderIsReadIntoMemoryAndKeepsTheFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
    // The temporary store closes at the end of this statement, before the folder loses its write
    // permission.
    PreferencesStore::OpenFile(path)->SetInt("kept", 5);
    // Without write permission no file can be created in the folder, and a WAL database needs its
    // -wal and -shm files beside it. The database file's own permissions are unchanged.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    Log::StartCapture();
    auto store = PreferencesStore::OpenFile(path);
    EXPECT_TRUE(Log::CapturedContains("changes will not be kept", LogLevel::Warning));
    Log::StopCapture();
    EXPECT_TRUE(store->IsInMemory());
    EXPECT_EQ(store->GetInt("kept"), 5);
    // Given back for the reopening below and for TempDir, which could not delete the file from a
    // folder it may not write to.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(PreferencesStore::OpenFile(path)->GetInt("kept"), 5);
}

TEST(Prefs, FirstUseWithoutAStoreWarnsAndWorksInMemory) {
    // The installed store is shared by the whole process, so it is taken away first; the next call
    // then finds none, warns and makes one in memory.
    Prefs::Use(nullptr);
    Log::StartCapture();
    EXPECT_TRUE(Prefs::SetInt("Level", 3));
    EXPECT_TRUE(Log::CapturedContains("before a store was installed", LogLevel::Warning));
    Log::StopCapture();
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_TRUE(Prefs::Store().IsInMemory());

    // Installing another store replaces the one made on first use, and "Level" goes with it.
    Prefs::Use(PreferencesStore::OpenInMemory());
    EXPECT_FALSE(Prefs::HasKey("Level"));
    Prefs::SetFloat("weatherwind", 0.5f);
    Prefs::SetString("Language", "it-IT");
    EXPECT_EQ(Prefs::GetFloat("weatherwind"), 0.5f);
    EXPECT_EQ(Prefs::GetString("Language"), "it-IT");
    Prefs::DeleteKey("Language");
    EXPECT_EQ(Prefs::GetString("Language", "en-US"), "en-US");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("weatherwind"));
    // Leaves no store installed for tests that run later in the same process.
    Prefs::Use(nullptr);
}

TEST(UserPaths, FollowsXdgDataHomeThenHome) {
    TempDir dir;
    // Copied into strings because a later setenv may invalidate the pointer getenv returned.
    std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string savedHome = getenv("HOME") ? getenv("HOME") : "";

    setenv("XDG_DATA_HOME", dir.File("xdg").c_str(), 1);
    EXPECT_EQ(UserPaths::UserDataDir(), dir.File("xdg/ondavar"));
    EXPECT_TRUE(fs::is_directory(dir.File("xdg/ondavar")));
    EXPECT_EQ(UserPaths::DefaultPrefsPath(), dir.File("xdg/ondavar/prefs.sqlite"));

    // XDG_DATA_HOME must be an absolute path; a relative one is passed over and the folder under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", dir.File("home").c_str(), 1);
    EXPECT_EQ(UserPaths::UserDataDir(), dir.File("home/.local/share/ondavar"));
    EXPECT_TRUE(fs::is_directory(dir.File("home/.local/share/ondavar")));

    // A variable that was not set is removed again, not left behind as an empty one.
    if (savedXdg.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}
