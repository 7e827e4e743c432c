// A fixture for tests that open play items in their real level scenes over the world data: they
// skip without the height images scripts/setup makes, start the application on a preferences
// file of their own, and leave the game's global state as they found it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/input/Input.h"
#include "world/TW_Main.h"

namespace test {

class LevelSceneTest : public ::testing::Test {
protected:
    std::filesystem::path prefs;

    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefs = std::filesystem::temp_directory_path() /
                ("ondavar-" + std::string(info ? info->test_suite_name() : "level") + "-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        Restart();
    }
    void TearDown() override {
        engine::Input::Reset();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }

    // A fresh game state for the next play item of the same test.
    static void Restart() {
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

}  // namespace test
