// The in-flight page over a real level scene: which of its buttons a vehicle gets. Ships and the
// boat have no tanker call, weather step or sky clock; every aircraft has them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/MenuViewInGame.h"
#include "world/TW_Main.h"

namespace {

// Each case boots the app on a preferences file of its own, opens one play item, presses start,
// runs frames until the level is in play and then looks at the active menu page. The parameter
// pairs the item's id with whether its vehicle is an aircraft. Input, key bindings, Master and
// TW_Main are process-wide, so SetUp and TearDown both reset them.
struct InFlightPageTest : ::testing::TestWithParam<std::pair<const char*, bool>> {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        // The process id in the name keeps test processes running side by side off each other's
        // file.
        prefs = std::filesystem::temp_directory_path() / ("ondavar-inflight-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
    }
    // GoogleTest calls this after a skip in SetUp too; prefs is still empty then, so there is no
    // file to remove.
    void TearDown() override {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
};

TEST_P(InFlightPageTest, OnlyAnAircraftHasTheTankerWeatherAndClockButtons) {
    const auto [item, aircraft] = GetParam();
    app::PlayItemRun run;
    ASSERT_EQ(run.Open(item, false), "");
    run.PressStart();
    // The bound of 3000 frames turns a level that never reaches play into a failure at the next
    // assertion instead of an endless loop.
    for (int i = 0; i < 3000 && Master::GameState() != eGameState::PLAYING; ++i) run.runtime().Frame(app::PlayItemRun::kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    MenuView* page = MenuMaster::instance->ActiveMenuView.get();
    ASSERT_NE(dynamic_cast<MenuViewInGame*>(page), nullptr);
    for (const char* name : MenuViewInGame::kAircraftButtons) {
        engine::SceneObject* button = Master::FindGO(page->sceneObject(), name);
        ASSERT_NE(button, nullptr) << name;
        // A button under an inactive parent also counts as hidden, so the ship and boat cases
        // would pass on a page that is not shown at all; the BtnPause check after the loop rules
        // that out.
        EXPECT_EQ(button->activeInHierarchy(), aircraft) << name;
    }
    EXPECT_TRUE(Master::FindGO(page->sceneObject(), "BtnPause")->activeInHierarchy()) << "the page itself shows";
}

// The last argument names each case after its item, as in Item0102a; GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Vehicles, InFlightPageTest,
                         ::testing::Values(std::pair{"0101", false},   // a ship
                                           std::pair{"0107", false},   // the boat
                                           std::pair{"0102a", true},   // a jet
                                           std::pair{"0103a", true}),  // a helicopter
                         [](const auto& info) { return std::string("Item") + info.param.first; });

}  // namespace
