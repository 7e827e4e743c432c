// The command line's checks: bad numbers for --seconds and --every, a data folder without
// the world data, a named preferences store that cannot be used, and how much the program
// prints with and without --verbose.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Options.h"

namespace fs = std::filesystem;

namespace {

// Checks the command line at two levels: some tests call app::ParseOptions in this process, and
// the others start the built program through the shell and judge it by its exit code and printed
// text. The codes expected are 2 for a refused option, 1 for data or preferences that cannot be
// used and 0 for a finished run. The fixture gives each test that starts the program a scratch
// folder, where its preferences go as well.
struct ProgramRun {
    // Stays -1 when the shell could not be started or did not exit normally, so it matches none of
    // the codes the tests expect.
    int exit = -1;
    std::string out;  // standard output and standard error together
};

// The arguments go to the shell as they are, so callers put quotes around paths. Output is read to
// its end before pclose, which waits for the program to finish.
ProgramRun RunProgram(const std::string& args) {
    ProgramRun r;
    const std::string cmd = "'" + std::string(ONDAVAR_BIN) + "' " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    // pclose gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    const int status = pclose(pipe);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ondavar-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted earlier run may already have
        // this name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Prefs() const { return "--prefs '" + (dir / "prefs.db").string() + "'"; }
    fs::path dir;
};

TEST(CommandLineOptions, SecondsAndEveryMustBeFiniteAndAtLeastOneStep) {
    for (const char* option : {"--seconds", "--every"}) {
        // 0.019 lies just under the step of 0.02, and 1e-300 is positive but far below it. 1e300
        // is finite and still refused, so there is an upper limit too; "5s" shows that trailing
        // characters are not ignored.
        for (const char* bad : {"inf", "-inf", "nan", "-1", "0", "1e-300", "0.019", "1e300", "5s", ""}) {
            SCOPED_TRACE(std::string(option) + " " + bad);
            const app::ParseResult r = app::ParseOptions({"--headless", option, bad});
            EXPECT_FALSE(r.options);
            EXPECT_NE(r.error.find(option), std::string::npos) << r.error;
        }
        const app::ParseResult ok = app::ParseOptions({"--headless", option, "0.02"});
        ASSERT_TRUE(ok.options) << ok.error;
        EXPECT_DOUBLE_EQ(std::string(option) == "--seconds" ? ok.options->seconds : ok.options->every, 0.02);
    }
    EXPECT_TRUE(app::ParseOptions({"--headless", "--verbose"}).options->verbose);
    EXPECT_FALSE(app::ParseOptions({"--headless"}).options->verbose);
}

TEST(CommandLineOptions, HourMustBeWithinTheDay) {
    // The day is half open: 24 itself is refused.
    for (const char* bad : {"24", "-0.5", "nan", "inf", "noon", ""}) {
        const app::ParseResult r = app::ParseOptions({"--hour", bad});
        EXPECT_FALSE(r.options) << bad;
        EXPECT_NE(r.error.find("--hour"), std::string::npos) << r.error;
    }
    const app::ParseResult ok = app::ParseOptions({"--hour", "22.5"});
    ASSERT_TRUE(ok.options) << ok.error;
    // An hour that was never stored would read as 0 here and fail the comparison.
    EXPECT_DOUBLE_EQ(ok.options->hour.value_or(0), 22.5);
}

TEST_F(CommandLineTest, ATinyIntervalIsRefusedBeforeAnythingRuns) {
    // --seconds is valid, which leaves --every as the only reason to refuse.
    const ProgramRun r = RunProgram("--headless --seconds 1 --every 1e-300 " + Prefs());
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.out.find("--every"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, EveryCommandNamesWhatTheDataFolderLacks) {
    const fs::path empty = dir / "empty";
    fs::create_directories(empty);
    // The world texts without the height images that setup makes.
    const fs::path texts = dir / "texts";
    fs::create_directories(texts / "tworld");
    // The link lends the real texts without copying them. remove_all deletes the link itself and
    // does not follow it, so the real data survives TearDown.
    fs::create_directory_symlink(fs::path(ONDAVAR_DATA_DIR) / "tworld" / "data", texts / "tworld" / "data");
    // The world texts' names, with garbage in them.
    const fs::path garbage = dir / "garbage";
    fs::create_directories(garbage / "tworld" / "data");
    for (const char* name : {"airports", "cities", "buildings"})
        std::ofstream(garbage / "tworld" / "data" / name) << "\x89PNG\r\n\x1a\n<html>not world data</html>\n";
    struct Case {
        fs::path data;
        const char* expected;
    };
    // Each folder gets one check further than the one before: no airports file, then a file with
    // no airports in it, then good texts without height images.
    const Case cases[] = {
        {empty, "world data missing: tworld/data/airports"},
        {garbage, "world data holds no airports: tworld/data/airports"},
        {texts, "terrain height images missing: run scripts/setup"},
    };
    for (const Case& c : cases)
        for (const char* command : {"--state", "--headless --seconds 1", "--list-play-items"}) {
            SCOPED_TRACE(c.data.string() + " " + command);
            const ProgramRun r = RunProgram(std::string(command) + " --data '" + c.data.string() + "' " + Prefs());
            EXPECT_EQ(r.exit, 1);
            EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
            // A finished headless run prints "result=", so its absence shows that the program
            // stopped before flying.
            EXPECT_EQ(r.out.find("result="), std::string::npos) << r.out;
        }
}

TEST_F(CommandLineTest, ANamedPreferencesStoreThatCannotBeUsedStopsTheRun) {
    fs::create_directories(dir / "a-folder");
    // The first path lies in folders that do not exist; the second exists but is a folder, not a
    // file.
    for (const fs::path& prefs : {dir / "no" / "such" / "folder" / "prefs.db", dir / "a-folder"}) {
        SCOPED_TRACE(prefs.string());
        const ProgramRun r = RunProgram("--state --prefs '" + prefs.string() + "'");
        EXPECT_EQ(r.exit, 1);
        EXPECT_NE(r.out.find("cannot be used"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("language="), std::string::npos) << r.out;
    }
}

// Runs the same command twice with only --verbose changed. The quiet run must still print its
// result, so silence alone would not pass.
TEST_F(CommandLineTest, InformationLinesOnlyWithVerbose) {
    const ProgramRun quiet = RunProgram("--headless --seconds 2 " + Prefs());
    EXPECT_EQ(quiet.exit, 0) << quiet.out;
    EXPECT_EQ(quiet.out.find("[info]"), std::string::npos) << quiet.out;
    EXPECT_NE(quiet.out.find("result="), std::string::npos);
    const ProgramRun verbose = RunProgram("--headless --seconds 2 --verbose " + Prefs());
    EXPECT_EQ(verbose.exit, 0) << verbose.out;
    EXPECT_NE(verbose.out.find("[info]"), std::string::npos) << verbose.out;
}

}  // namespace
