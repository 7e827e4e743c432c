// Flying a play item headless: its level is flown through its mode to a result, and a seed
// repeats the level's random draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "core/Level_Mission.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/support/RunCommand.h"

namespace {

// The start of 0102a is drawn at random when its level starts: the seed repeats it, another
// seed draws another.
TEST(PlayItemHeadless, TheSeedRepeatsTheRandomStartOfALevel) {
    // The process id in the name keeps runs of this test going on at the same time off each
    // other's preferences.
    const auto prefs = std::filesystem::temp_directory_path() / ("ondavar-seed-" + std::to_string(::getpid()) + ".db");
    // Runs the program for one second with the given seed and returns its "t=0.00 " row up to the
    // line end, or the whole output if there is no such row.
    const auto start = [&](int seed) {
        int rc = -1;
        const std::string out = RunCommand(std::string(ONDAVAR_BIN) + " --headless --play-item 0102a --seconds 1 --every 1 --seed " +
                                               std::to_string(seed) + " --prefs " + prefs.string() + " 2>&1",
                                           rc);
        // Removed after each run, so the next start finds no preferences left by the one before
        // and only the seed differs.
        std::filesystem::remove(prefs);
        EXPECT_EQ(WEXITSTATUS(rc), 0) << out;
        const size_t at = out.find("t=0.00 ");
        return at == std::string::npos ? out : out.substr(at, out.find('\n', at) - at);
    };
    const std::string first = start(5);
    // Makes sure a position was really printed; otherwise the comparisons below could match or
    // differ on unrelated text.
    EXPECT_NE(first.find("lat="), std::string::npos) << first;
    EXPECT_EQ(start(5), first);
    EXPECT_NE(start(6), first);
}

// Done once the vehicle has flown the given seconds of the step.
class TimedStep : public LevelStep {
public:
    explicit TimedStep(float seconds) : seconds_(seconds) {}
    void Update() override {
        LevelStep::Update();
        // A negative time at the start means the step never ends. Once accomplished it returns
        // here too, so NextStep is called only once.
        if (seconds_ < 0 || Accomplished) return;
        seconds_ -= engine::Time::deltaTime();
        if (seconds_ > 0) return;
        Accomplished = true;
        Level::ActiveLevel->NextStep();
    }

private:
    float seconds_;
};

// The template creates this level without arguments, so a test passes its settings through the
// static fields, which Awake reads; they must be set before the item is started.
class TestMission : public Level_Mission {
public:
    static inline float stepSeconds = 3;  // negative: never done
    static inline float timeLimit = 0;
    void Awake() override {
        // These go in ahead of the base Awake, so that whatever it reads is already this fixed
        // airborne start and not a random one.
        RandomStart = false;
        StartY = 1500;
        StartSpeed = 150;
        StartPotenza = 0.8f;
        // Zero stands for no limit: the case with -1 and 0 is still RUNNING after 20 s.
        LevelAvailableTime = timeLimit;
        introSequenceScript = "wait for:1";
        finalSequenceScript = "wait for:1";
        Level_Mission::Awake();
        Steps.push_back(std::make_unique<TimedStep>(stepSeconds));
    }
};

class PlayItemRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefs_ = std::filesystem::temp_directory_path() / ("ondavar-playitem-run-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs_.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        Master::ResetForTests();
        Master::EnsureStarted();
        engine::Templates::Register("Levels/taranto02", [](engine::SceneObject& root) { root.AddComponent<TestMission>(); });
    }
    void TearDown() override {
        engine::Templates::Unregister("Levels/taranto02");
        Master::ResetForTests();
        // The store is let go before its file is deleted below.
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        std::filesystem::remove(prefs_);
    }
    std::filesystem::path prefs_;
};

TEST_F(PlayItemRunTest, AnItemWithoutItsLevelNamesTheMissingTemplate) {
    // A play item like any other but for its level, which nothing builds.
    auto item = std::make_shared<PlayBox>(*PlayBox::Find("0208"));
    // The item is a copy, so the play item list keeps its own 0208 unchanged.
    item->levelName = "unbuilt0208";
    app::PlayItemRun run;
    const std::string error = run.Open(item, false);
    EXPECT_NE(error.find("\"Levels/unbuilt0208\""), std::string::npos) << error;
    EXPECT_EQ(run.level(), nullptr) << "no level scene was opened";
}

TEST_F(PlayItemRunTest, TheLevelIsFlownThroughItsModeToAResult) {
    struct Case {
        float stepSeconds, timeLimit;
        const char* result;
    };
    // A 3 s step without a limit wins, an endless step with a 4 s limit times out, and an endless
    // step without a limit keeps running.
    for (const Case c : {Case{3, 0, "WIN"}, Case{-1, 4, "TIMEOUT"}, Case{-1, 0, "RUNNING"}}) {
        SCOPED_TRACE(c.result);
        TestMission::stepSeconds = c.stepSeconds;
        TestMission::timeLimit = c.timeLimit;
        Master::SetSelectedPlayBox(nullptr);
        app::PlayItemRun run;
        ASSERT_EQ(run.Start("0102"), "");
        EXPECT_EQ(run.Sample().game, "PLAYING");
        EXPECT_EQ(run.Sample().state, "INVOLO");
        // Long enough for the 3 s step or the 4 s limit to pass, with the one-second sequences on
        // top.
        run.Run(20);
        EXPECT_EQ(run.Result(), c.result);
        if (std::string(c.result) == "WIN") {
            // Only the 3 s of the step count; adding the one-second intro would give about 4 and
            // fall outside the tolerance.
            EXPECT_NEAR(run.Score(), 3, 0.1) << "a mission's score is its time";
            EXPECT_NEAR(engine::Prefs::GetFloat(PlayBox::Find("0102")->ScoreKey()), run.Score(), 1e-4)
                << "stored by the mission mode";
        }
    }
}

}  // namespace
