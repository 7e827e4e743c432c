// `ondavar --list-play-items` against a preferences file holding a few records.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <algorithm>

#include "engine/PreferencesStore.h"
#include "tests/support/RunCommand.h"

namespace {

// Looks for `part` only from `start` to the end of that line, so a value printed for another item
// cannot match. Only the first occurrence of `start` is tried.
bool HasLine(const std::string& out, const std::string& start, const std::string& part) {
    size_t at = out.find(start);
    if (at == std::string::npos) return false;
    // On a last line without a newline the length becomes huge and substr cuts it at the end of
    // the text.
    const std::string line = out.substr(at, out.find('\n', at) - at);
    return line.find(part) != std::string::npos;
}

}  // namespace

TEST(ListPlayItems, ShowsEveryItemWithItsRecordAndMedal) {
    // The process id keeps test processes running at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("ondavar-list-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto prefs = (dir / "prefs.db").string();
    {
        auto store = engine::PreferencesStore::OpenFile(prefs);
        store->SetFloat("score_taranto01", 300);     // the gold time exactly: silver
        store->SetFloat("score_taranto02a", 10);     // a free flight: every medal
        store->SetString("score_laspezia01", "bad");  // not a number: no record
    }
    int rc = -1;
    const std::string out = RunCommand(std::string(ONDAVAR_BIN) + " --list-play-items --prefs " + prefs + " 2>/dev/null", rc);
    EXPECT_EQ(rc, 0);
    // One line per item, so adding or removing a play item changes this number. Error output is
    // discarded in the command and is not counted.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 56);
    // The trailing spaces matter: "id=0102 " would not match 0102a, nor "record=300 " a record of
    // 3000.
    EXPECT_TRUE(HasLine(out, "id=0101 ", "record=300 ")) << out;
    EXPECT_TRUE(HasLine(out, "id=0101 ", "medal=silver"));
    EXPECT_TRUE(HasLine(out, "id=0102a ", "medal=gold"));
    EXPECT_TRUE(HasLine(out, "id=0201 ", "record=0 "));
    EXPECT_TRUE(HasLine(out, "id=0201 ", "medal=none"));
    EXPECT_TRUE(HasLine(out, "id=G501 ", "kind=Competition"));
    std::filesystem::remove_all(dir);
}
