// Scenario levels in their real level scenes over the world data: a fixture that starts the game
// with a preferences file of its own (skipping without the height images), and the check of a
// level's steps against its written mission table, one row per step.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/TextMessageEntity.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "world/TW_Main.h"

namespace test {

struct ScenarioLevelTest : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        prefs = std::filesystem::temp_directory_path() / ("ondavar-scenario-" + std::to_string(::getpid()) + ".db");
        // The start-up loads the texts again: from an empty table, as a fresh program does.
        engine::Localization::Clear();
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        Fresh();
    }
    void TearDown() override {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
    // The game's state as at start-up, before another level is opened.
    static void Fresh() {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
    }
    // Past the briefing and the intro, into play.
    static void Play(app::PlayItemRun& run) {
        run.PressStart();
        for (int i = 0; i < 6000 && Master::GameState() != eGameState::PLAYING; ++i)
            run.runtime().Frame(app::PlayItemRun::kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
};

// One row of a mission table as the briefing writes it: a kind, the target's name, whether the
// target object is found when the level is built, the distance, the briefing key, the start
// message (key, delay, duration or -1 for the reading time, control and verb) and the radio clip.
struct MissionRowCheck {
    std::function<bool(const LevelStep&)> kind;
    const char* kindName;
    std::string target;
    bool object;
    float distance;
    std::string briefing;
    std::string message;  // empty: the step has no start message
    float delay, duration;
    std::string control, verb;
    std::string audio;
};

template <class Step>
bool IsExactly(const LevelStep& s) {
    // The exact kind, not one derived from it.
    return typeid(s) == typeid(Step);
}

#define MISSION_KIND(Step) ::test::IsExactly<Step>, #Step

inline void ExpectMissionTable(const Level& level, const std::vector<MissionRowCheck>& rows) {
    ASSERT_EQ(level.Steps.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const MissionRowCheck& row = rows[i];
        const LevelStep& step = *level.Steps[i];
        EXPECT_TRUE(row.kind(step)) << "a " << row.kindName << ", not a " << typeid(step).name();
        EXPECT_EQ(step.TargetName, row.target);
        EXPECT_EQ(static_cast<bool>(step.TargetGO), row.object) << "the target object found when the level is built";
        EXPECT_EQ(step.Distance, row.distance);
        EXPECT_EQ(step.MessageBriefing, row.briefing.empty() ? "" : engine::Localization::Get(row.briefing));
        EXPECT_EQ(step.AudioClipName, row.audio);
        if (row.message.empty()) {
            EXPECT_FALSE(step.Message) << "no start message";
            continue;
        }
        ASSERT_TRUE(step.Message);
        const TextMessageEntity& m = *step.Message;
        EXPECT_EQ(m.text, engine::Localization::Get(row.message));
        EXPECT_NE(m.text, row.message) << "the text of " << row.message << " is written";
        EXPECT_EQ(m.delay, row.delay);
        if (row.duration >= 0)
            EXPECT_EQ(m.duration, row.duration);
        else
            EXPECT_GE(m.duration, 3) << "the reading time of the text";
        EXPECT_EQ(m.evidenceTargetName, row.control);
        EXPECT_EQ(m.evidenceVerb, row.verb);
    }
}

}  // namespace test
