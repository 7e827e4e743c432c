// Every scenario play item runs headless from its briefing to a result:
// `ondavar --headless --play-item ID --seconds 120` exits 0 and prints its `result=` line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/support/RunCommand.h"

namespace {

// Runs the built program once per scenario id as a child process and judges it by its exit code
// and printed text alone. The id passed by each instantiation below becomes the `--play-item`
// argument and part of the preferences file's name, and both checks attach the program's whole
// output to a failure.
struct PlayItemHeadlessTest : ::testing::TestWithParam<const char*> {};

TEST_P(PlayItemHeadlessTest, ThePlayItemRunsToAResult) {
    if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
        GTEST_SKIP() << "the height images are made by scripts/setup";
    // The id and the process id together keep runs going on at the same time from sharing one
    // preferences store.
    const auto prefs = std::filesystem::temp_directory_path() /
                       ("ondavar-headless-" + std::string(GetParam()) + "-" + std::to_string(::getpid()) + ".db");
    // WEXITSTATUS(-1) is 255, so a status that is never filled in fails the exit check below.
    int rc = -1;
    const std::string out = RunCommand(std::string(ONDAVAR_BIN) + " --headless --play-item " + GetParam() +
                                           " --seconds 120 --data " ONDAVAR_DATA_DIR " --prefs " + prefs.string() + " 2>&1",
                                       rc);
    std::filesystem::remove(prefs);
    EXPECT_EQ(WEXITSTATUS(rc), 0) << out;
    EXPECT_NE(out.find("result="), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Taranto, PlayItemHeadlessTest,
                         ::testing::Values("0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108", "0102a",
                                           "0103a", "0104a", "0105a"));
INSTANTIATE_TEST_SUITE_P(LaSpeziaFirst, PlayItemHeadlessTest, ::testing::Values("0201", "0202", "0202a", "0203"));
INSTANTIATE_TEST_SUITE_P(LaSpeziaFreeFlightsAndDeckLanding, PlayItemHeadlessTest,
                         ::testing::Values("0203a", "0204a", "0205", "0205a"));
INSTANTIATE_TEST_SUITE_P(CataniaHomeward, PlayItemHeadlessTest, ::testing::Values("0306", "0307", "0308", "0308a"));

INSTANTIATE_TEST_SUITE_P(CataniaOpening, PlayItemHeadlessTest, ::testing::Values("0301", "0302", "0302a", "0303", "0303a"));
INSTANTIATE_TEST_SUITE_P(CataniaInterceptAndRescue, PlayItemHeadlessTest, ::testing::Values("0304", "0304a", "0305", "0305a"));

INSTANTIATE_TEST_SUITE_P(LaSpeziaRescues, PlayItemHeadlessTest,
                         ::testing::Values("0204", "0206", "0207", "0208", "0208a"));

}  // namespace
