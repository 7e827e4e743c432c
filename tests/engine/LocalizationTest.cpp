// Localisation tables: loading, fallbacks and the change counter.
#include <gtest/gtest.h>

#include "engine/Localization.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// No german or spanish column; rows short of cells and with empty cells.
constexpr const char* kTable =
    "# test table\n"
    "key\tenglish\titalian\tfrench\n"
    "hello\tHello\tCiao\tBonjour\n"
    "only_en\tOnly English\n"
    "empty_it\tEmpty\t\tVide\n"
    "no_text\t\t\t\n"
    "multi\tLine one\\nLine two\\tTabbed \\\\n \\q\n"
    "\n";

// The tables and the chosen language are static, so SetUp builds a known state and TearDown takes
// it away again for the tests that follow. A test that needs other tables calls Clear itself.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Clear();
        Localization::SetLanguage("english");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // table that did not load.
        ASSERT_TRUE(Localization::Load(kTable));
    }
    void TearDown() override {
        Localization::Clear();
        Localization::SetLanguage("english");
    }
};

}  // namespace

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKey) {
    Localization::SetLanguage("italian");
    EXPECT_EQ(Localization::Get("hello"), "Ciao");
    EXPECT_EQ(Localization::Get("only_en"), "Only English");  // row short of cells
    EXPECT_EQ(Localization::Get("empty_it"), "Empty");  // empty cell
    // The row exists but its cells are all empty, so there is no English text to fall back on and
    // the key itself is shown. Has still says true, because it asks for the row and not for a
    // text.
    EXPECT_EQ(Localization::Get("no_text"), "no_text");
    EXPECT_EQ(Localization::Get("missing_key"), "missing_key");
    EXPECT_TRUE(Localization::Has("no_text"));
    EXPECT_FALSE(Localization::Has("missing_key"));

    // German is accepted as a language although this table has no column for it, so the name is
    // kept and the texts come from English.
    Localization::SetLanguage("german");  // a language without a column
    EXPECT_EQ(Localization::Language(), "german");
    EXPECT_EQ(Localization::Get("hello"), "Hello");
    // The capital F does not matter: the french column is found and gives Vide.
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("empty_it"), "Vide");
}

TEST_F(LocalizationTest, UnescapesLineBreaksAndTabs) {
    // After C++ unescaping, the table holds two backslashes before the n. They become one
    // backslash and the n stays a letter, not a line break. The unknown escape \q is left as it
    // stands.
    EXPECT_EQ(Localization::Get("multi"), "Line one\nLine two\tTabbed \\n \\q");
}

TEST_F(LocalizationTest, UnknownLanguageSelectsEnglishWithAWarning) {
    // Starting from Italian makes the switch to English visible; from English, a call that did
    // nothing would look the same.
    Localization::SetLanguage("italian");
    Log::StartCapture();
    Localization::SetLanguage("portuguese");
    EXPECT_TRUE(Log::CapturedContains("portuguese", LogLevel::Warning));
    Log::StopCapture();
    EXPECT_EQ(Localization::Language(), "english");
    EXPECT_EQ(Localization::Get("hello"), "Hello");
}

TEST_F(LocalizationTest, VersionChangesWhenTextsMayChange) {
    const int v0 = Localization::Version();
    Localization::SetLanguage("english");  // no change
    EXPECT_EQ(Localization::Version(), v0);
    // Spanish has no column here, so the texts stay English, yet the counter moves: it follows the
    // selection, not the resulting words.
    Localization::SetLanguage("spanish");
    const int v1 = Localization::Version();
    EXPECT_NE(v1, v0);
    ASSERT_TRUE(Localization::Load("key\tenglish\nextra\tExtra\n"));
    EXPECT_NE(Localization::Version(), v1);
    EXPECT_EQ(Localization::Get("hello"), "Hello");  // a load adds to what is there
}

TEST_F(LocalizationTest, BadRowsAreReportedAndTheOthersKept) {
    Localization::Clear();
    Log::StartCapture();
    EXPECT_FALSE(Localization::Load(
        "key\tenglish\titalian\r\n"
        "good\tGood\tBuono\r\n"
        "\tNo key\r\n"
        "wide\tA\tB\tC\r\n"
        "dup\tFirst\r\n"
        "dup\tSecond\r\n"
        "last\tLast\tUltimo"));
    EXPECT_TRUE(Log::CapturedContains("line 3", LogLevel::Warning));
    EXPECT_TRUE(Log::CapturedContains("line 4", LogLevel::Warning));
    EXPECT_TRUE(Log::CapturedContains("\"dup\"", LogLevel::Warning));
    Log::StopCapture();
    Localization::SetLanguage("italian");
    EXPECT_EQ(Localization::Get("good"), "Buono");  // CR dropped
    EXPECT_EQ(Localization::Get("last"), "Ultimo");  // no final line feed
    // The later of two equal keys wins. It has no Italian cell, so its English text is returned
    // even with Italian selected.
    EXPECT_EQ(Localization::Get("dup"), "Second");
    EXPECT_FALSE(Localization::Has("wide"));
}

TEST_F(LocalizationTest, UnusableHeaderLoadsNothing) {
    Log::StartCapture();
    // Three unusable headers: the first column is not called key, no column is a known language,
    // and there is no header at all.
    EXPECT_FALSE(Localization::Load("name\tenglish\nk\tv\n"));
    EXPECT_FALSE(Localization::Load("key\tklingon\nk\tv\n"));
    EXPECT_FALSE(Localization::Load(""));
    EXPECT_TRUE(Log::CapturedContains("header", LogLevel::Error));
    Log::StopCapture();
    EXPECT_FALSE(Localization::Has("k"));
    EXPECT_TRUE(Localization::Has("hello"));  // earlier tables untouched
}

TEST_F(LocalizationTest, LoadsThePackagedTable) {
    // The fixture's table is dropped first, so the text below can come only from the packaged
    // file.
    Localization::Clear();
    ASSERT_TRUE(Localization::LoadFile(ONDAVAR_DATA_DIR "/localization/strings.tsv"));
    Localization::SetLanguage("german");
    EXPECT_EQ(Localization::Get("meteo_FOG"), "Nebel");
    Log::StartCapture();
    EXPECT_FALSE(Localization::LoadFile(ONDAVAR_DATA_DIR "/localization/no-such-table.tsv"));
    EXPECT_TRUE(Log::CapturedContains("no-such-table", LogLevel::Error));
    Log::StopCapture();
    // The failed load leaves the table loaded before it in place.
    EXPECT_TRUE(Localization::Has("meteo_FOG"));
}
