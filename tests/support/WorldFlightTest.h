// A fixture for tests that fly over the world data scripts/setup generates: they skip when it is
// missing, and leave the game's global state as they found it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "world/TW_Main.h"

namespace test {

class WorldFlightTest : public ::testing::Test {
protected:
    // A file only scripts/setup makes: without it the world cannot load.
    virtual const char* MadeBySetup() const { return "tworld/heights/heightdata_0.png"; }

    void SetUp() override {
        if (!std::filesystem::exists(std::string(ONDAVAR_DATA_DIR "/") + MadeBySetup()))
            GTEST_SKIP() << MadeBySetup() << " is made by scripts/setup";
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Log::SetQuiet(true);
        Master::ResetForTests();
        TW_Main::Reset();
    }
    void TearDown() override {
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Log::SetQuiet(false);
    }
};

}  // namespace test
