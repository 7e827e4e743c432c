// A play item taken through every game state in the real level scene: the menu state of start-up,
// the intro, flight, a win, the next play item, a crash and the menu scene afterwards; what the
// bootstrap and the level do for the platform (screen awake, saved pictures).
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "cockpit/InputManager.h"
#include "engine/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/core/LevelFixture.h"
#include "world/TW_Main.h"

namespace {

struct LevelSceneTest : LevelFixture {};

TEST_F(LevelSceneTest, PlayItemGoesThroughEveryGameState) {
    EXPECT_EQ(Master::GameState(), eGameState::MENU);

    // The bootstrap of the scene picks the selected item and makes its level.
    FixtureLevel& first = Open("0102");
    EXPECT_EQ(rt.scene().name(), "sceneTAR");
    ASSERT_TRUE(Manager::instance);
    EXPECT_EQ(first.sceneObject().name(), "taranto02");
    EXPECT_EQ(Master::GameState(), eGameState::INTRO);

    WorldLoaded();
    ASSERT_TRUE(InputManager::ActiveInputManager);
    InputManager::ActiveInputManager->SetResumed();  // the briefing's start button
    Seconds(1.1f);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING);

    first.Step(0).done = true;
    Seconds(0.5f);
    EXPECT_EQ(first.CurrentStep, first.Steps[1].get());
    first.Step(1).done = true;
    Seconds(2.1f);
    EXPECT_EQ(Master::GameState(), eGameState::WIN);
    Seconds(1.1f);
    EXPECT_EQ(Page(), "Win");

    // The result page's next button.
    first.LoadNextLevel();
    rt.Frame(kStep);
    FixtureLevel* second = Current();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sceneObject().name(), "taranto03");
    EXPECT_EQ(Master::GameState(), eGameState::INTRO);
    ASSERT_TRUE(second->ActiveCarrier);
    EXPECT_EQ(second->ActiveCarrier->name(), "Carrier");
    EXPECT_EQ(second->ActiveAircraft->goCarrierShip->name(), "CAR");
    Fly(*second);
    second->ActiveAircraft->Stato = eAereoState::COLLISIONETERRA;
    Seconds(2.1f);
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    EXPECT_EQ(Page(), "End");

    // Back to the menu: the end state stays until the next level.
    rt.LoadScene("menu");
    rt.Frame(kStep);
    EXPECT_EQ(rt.scene().name(), "menu");
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    EXPECT_FALSE(Level::ActiveLevel);
}

TEST_F(LevelSceneTest, SceneOpenedWithoutASelectionPlaysTheTestItem) {
    ASSERT_EQ(Master::SelectedPlayBox(), nullptr);
    ASSERT_TRUE(rt.LoadSceneImmediate("sceneTAR"));
    ASSERT_TRUE(Master::SelectedPlayBox());
    EXPECT_EQ(Master::SelectedPlayBox()->ID, "0101");
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->sceneObject().name(), "taranto01");
}

TEST_F(LevelSceneTest, ATestStartsAirportHoldsForTheRunAndLeavesTheStoredOne) {
    TW_Main::initialized = true;  // the world database as at start-up, without its files
    engine::Templates::Unregister("Levels/taranto01");  // the bootstrap alone is looked at
    struct Case {
        const char* airport;
        const char* expected;
    };
    for (Case c : {Case{"LIRF", "LIRF"}, Case{"", "LIRF"}}) {
        Master::SetSelectedPlayBox(nullptr);
        engine::SceneObject& holder = rt.CreateObject("Bootstrap");
        holder.SetActive(false);
        Manager& manager = holder.AddComponent<Manager>();
        manager.TestAircraft = "AB212";
        manager.TestAirport = c.airport;
        engine::Log::StartCapture();
        holder.SetActive(true);
        engine::Log::StopCapture();
        ASSERT_TRUE(Master::SelectedPlayBox());
        EXPECT_EQ(Master::SelectedPlayBox()->ID, "0101");
        EXPECT_EQ(Master::SelectedPlayBox()->aircraft, "AB212");
        EXPECT_EQ(TW_Main::DefaultAirport, c.expected) << "test airport '" << c.airport << "'";
        rt.Destroy(&holder);
        rt.Frame(kStep);
    }
    EXPECT_EQ(engine::Prefs::GetString(TW_Main::DefaultAirportKey, "none"), "none");
    TW_Main::Reset();
}

}  // namespace

TEST_F(LevelSceneTest, TheBootstrapKeepsTheScreenAwake) {
    engine::Screen::sleepTimeout = engine::Screen::kSystemSleep;
    Open("0101");
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::Screen::kNeverSleep);
}

TEST_F(LevelSceneTest, SaveTextureWritesAPngAndEndsAFrameLater) {
    FixtureLevel& level = Open("0101");
    const auto path = std::filesystem::temp_directory_path() / ("ondavar-texture-" + std::to_string(::getpid()) + ".png");
    engine::Image image(4, 2);
    image.SetPixel(1, 1, engine::Color(1, 0, 0, 1));
    level.SaveTexture(std::make_shared<engine::Texture>(image, "shot"), path.string());
    EXPECT_TRUE(level.lastTextureSaved);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto bytes = engine::Image::Decode(file);
    std::filesystem::remove(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->width(), 4);
    EXPECT_EQ(bytes->GetPixel(1, 1).r, 1);
    level.SaveTexture(nullptr, path.string());
    EXPECT_FALSE(level.lastTextureSaved);
    EXPECT_FALSE(std::filesystem::exists(path));
}
