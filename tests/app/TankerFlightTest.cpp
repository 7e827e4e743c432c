// The free-flight tanker in a level over the world data: called from the in-flight page it
// appears once near the HAR, the navigation aims at it, and the HAR flown by scripted inputs
// through the input hub catches it, plugs into the basket and refuels, once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "../support/JetPilot.h"
#include "../support/ScriptedInput.h"
#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputKeys.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/input/Input.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"
#include "missions/E767TW.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"

namespace {

struct TankerFlightTest : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        prefs = std::filesystem::temp_directory_path() / ("ondavar-tanker-" + std::to_string(::getpid()) + ".db");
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
    void TearDown() override {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
    static int Tankers() {
        int n = 0;
        for (const auto& e : TW_WorldManager::instance()->InstantiatedElements)
            if (e && e->name() == MenuViewInGame::kTankerId) ++n;
        return n;
    }
};

TEST_F(TankerFlightTest, TheHarFliesToTheTankerCalledFromTheInFlightPageAndRefuelsOnce) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0102a", true), "");
    Level* level = run.level();
    run.PressStart();
    for (int i = 0; i < 3000 && Master::GameState() != eGameState::PLAYING; ++i) run.runtime().Frame(app::PlayItemRun::kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    Aircraft& har = *level->ActiveAircraft;
    ASSERT_EQ(har.Stato, eAereoState::INVOLO);
    // The scripted pilot formates in still air; gusts would need a pilot's corrections.
    if (TW_WeatherSet* w = TW_WeatherSet::instance.get(); w && w->currentWeather) w->currentWeather->WindStrenght = 0;

    auto* page = dynamic_cast<MenuViewInGame*>(MenuMaster::instance->GetView("InGame"));
    ASSERT_NE(page, nullptr);
    // The tanker's place and heading are drawn at random: the same draw on every run.
    engine::Random::InitState(29);
    page->Refuel();
    page->Map();  // the call opens the map; back to the cockpit to fly
    page->Refuel();
    ASSERT_EQ(Tankers(), 1) << "one tanker at a time";
    E767TW* tanker = nullptr;
    for (const auto& e : TW_WorldManager::instance()->InstantiatedElements)
        if (e && e->name() == MenuViewInGame::kTankerId) tanker = e->GetComponent<E767TW>();
    ASSERT_NE(tanker, nullptr);
    engine::Ref<engine::SceneObject> tankerObject;
    tankerObject.Reset(&tanker->sceneObject());
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->CurrentIdent(), MenuViewInGame::kTankerId);
    // Its lifetime is not what this flight is about (the tanker table checks it): a chase that
    // starts with the tanker flying away must not lose it.
    tanker->timeLimitLeft = 3600;
    har.InitialFuel = 3000;
    har.FuelLeft = 1000;

    // Far off, the guidance's bearing and a fast cruise; within 3 km, onto the tanker's track
    // (the heading bent towards it by the distance across it), the basket's height held with a
    // slow trim, and the speed closing along the track.
    JetPilot pilot;
    float trim = 0;       // m/s of climb asked for on top of the height hold
    float speedTrim = 0;  // m/s asked for on top of the speed wanted (the throttle's own lag)
    float crab = 0;       // degrees between the jet's heading and its track
    ScriptedInput script(run.runtime());
    script.EachFrame([&] {
        if (!tankerObject || har.Stato == eAereoState::REFUELING) return;
        const engine::Transform& t = tanker->transform();
        const engine::Vec3 basket = tanker->RefuelTrigger->transform().position();
        const engine::Vec3 to = basket - har.transform().position();
        const float range = std::hypot(to.x, to.z);
        const float ahead = engine::Dot(to, t.forward()), across = engine::Dot(to, t.right());
        // Across the track: a sideways speed wanted from the distance, the heading that gives it,
        // and a trim that learns the jet's own crab from the sideways speed it really makes.
        const float sideWanted = engine::Clamp(0.15f * across, -25.0f, 25.0f);
        const float side = engine::Dot(har.Velocity, t.right());
        if (range < 3000) crab = engine::Clamp(crab + 0.5f * (sideWanted - side) * app::PlayItemRun::kStep, -8.0f, 8.0f);
        const float offset = std::asin(engine::Clamp(sideWanted / std::max(har.Velocita, 50.0f), -0.5f, 0.5f)) * engine::kRad2Deg;
        const float heading = range > 3000 ? nav->NavigationState.Heading : t.eulerAngles().y + crab + offset;
        const float error = JetPilot::Signed180(std::fmod(heading - har.transform().eulerAngles().y + 720.0f, 360.0f));
        // Closing in only once on the track; otherwise waiting a little behind the basket.
        const float standoff = std::fabs(across) < 8 ? 0.0f : 80.0f;
        const float wanted = range > 3000 ? 200 : tanker->Speed + engine::Clamp(0.05f * (ahead - standoff), -6.0f, 15.0f);
        speedTrim = engine::Clamp(speedTrim + 0.1f * (wanted - har.Velocita) * app::PlayItemRun::kStep, -20.0f, 20.0f);
        const float speed = wanted + speedTrim;
        trim = engine::Clamp(trim + 0.02f * to.y * app::PlayItemRun::kStep, -4.0f, 4.0f);
        pilot.Step(har, app::PlayItemRun::kStep, basket.y, speed, trim, 0.02f, engine::Clamp(1.5f * error, -40.0f, 40.0f));
        engine::Input::TiltFromAxes();
    });
    for (int frame = 0; frame < 900 * 50 && tankerObject && !tanker->refueling && !har.Crashed(); ++frame)
        script.Run(app::PlayItemRun::kStep);
    ASSERT_FALSE(har.Crashed());
    ASSERT_TRUE(tankerObject) << "the tanker left before the HAR caught it";
    ASSERT_TRUE(tanker->refueling) << engine::Distance(har.transform().position(),
                                                       tanker->RefuelTrigger->transform().position())
                                   << " m from the basket";
    EXPECT_TRUE(tanker->prepared);
    EXPECT_EQ(har.Stato, eAereoState::REFUELING);
    EXPECT_LT(har.Velocita, 150);

    script.Run(11.5);
    EXPECT_EQ(har.Stato, eAereoState::REFUELING) << static_cast<int>(har.Stato) << " refueled " << tanker->refueled
                                                 << " left " << tanker->refuelingLeft;
    EXPECT_LT(engine::Distance(har.transform().position(), tanker->transform().position()), 100)
        << "held behind the tanker";
    script.Run(1);
    EXPECT_TRUE(tanker->refueled);
    EXPECT_EQ(har.Stato, eAereoState::INVOLO);
    EXPECT_GT(har.FuelLeft, 0.99f * har.InitialFuel) << "full again (less a second's flight)";
    EXPECT_FALSE(tanker->RefuelTrigger->enabled());

    // Flown on behind it, the tanker gives nothing more, and goes 10 s after the refuelling.
    har.FuelLeft = 1000;
    script.Run(8);
    EXPECT_EQ(har.Stato, eAereoState::INVOLO);
    EXPECT_LE(har.FuelLeft, 1000) << "no second refuelling";
    script.Run(3);
    EXPECT_FALSE(tankerObject);
    EXPECT_EQ(Tankers(), 0) << "it has left the world's air elements";
    EXPECT_FALSE(har.RefuelEnabled());
}

}  // namespace
