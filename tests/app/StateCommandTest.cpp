// `ondavar --state` run as a program: the language from the environment and the state lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

// Runs the program with an environment prefix and gives its key=value lines.
std::map<std::string, std::string> RunState(const std::string& env, const std::filesystem::path& prefs) {
    // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG in the usual locale lookup, so they are unset
    // first; otherwise the settings of whoever runs the tests would hide the LANG given in env.
    std::string cmd = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES " + env + " '" + ONDAVAR_BIN + "' --state --prefs '" +
                      prefs.string() + "'";
    std::map<std::string, std::string> out;
    FILE* p = popen(cmd.c_str(), "r");
    // An empty map has no "exit" entry, so the caller reads "" there and its check against "0"
    // fails.
    if (!p) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        // The split is at the first '=', so a value may hold more of them; a line without one is
        // dropped, and a repeated key keeps its last value.
        size_t eq = s.find('=');
        if (eq != std::string::npos) out[s.substr(0, eq)] = s.substr(eq + 1);
    }
    // This is the raw wait status, not the exit code: a clean exit gives "0", while exit code 1
    // would read "256" on Linux.
    out["exit"] = std::to_string(pclose(p));
    return out;
}

struct StateCommandTest : ::testing::Test {
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("ondavar-state-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run are cleared so that the first start finds no preferences
        // file.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(StateCommandTest, PrintsTheStateAfterStartUp) {
    auto s = RunState("LANG=it_IT.UTF-8", dir / "prefs.db");
    EXPECT_EQ(s["exit"], "0");
    EXPECT_EQ(s["language"], "italian");
    EXPECT_EQ(s["sys_culture"], "en-US");
    EXPECT_EQ(s["app_culture"], "it-IT");
    EXPECT_EQ(s["vehicle"], "HAR");
    EXPECT_EQ(s["scenario"], "TARANTO");
    EXPECT_EQ(s["vehicle_count"], "8");
    EXPECT_EQ(s["vehicles"], "HAR,F35,AB212,EH101,TIRNA,BRAMEL,ZODIAC,LINDORMA");
    // The same eight ids as in the line before, but with ZODIAC ahead of BRAMEL: the two lists
    // have their own orders.
    EXPECT_EQ(s["vehicles_available"], "HAR,F35,AB212,EH101,TIRNA,ZODIAC,BRAMEL,LINDORMA");
    EXPECT_EQ(s["scenarios"], "TARANTO,LASPEZIA,CATANIA");
    // atoi turns a missing or non-numeric value into 0, which the lower bound rejects.
    int tier = std::atoi(s["quality_tier"].c_str());
    EXPECT_TRUE(tier >= 1 && tier <= 3) << s["quality_tier"];

    // The second start reuses the first one's preferences file, so this also shows that Italian
    // does not stick: the language follows LANG again, and Portuguese falls back to English.
    auto again = RunState("LANG=pt_PT.UTF-8", dir / "prefs.db");
    EXPECT_EQ(again["language"], "english");
    EXPECT_EQ(again["app_culture"], "en-US");
}

}  // namespace
