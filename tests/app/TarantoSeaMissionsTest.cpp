// The Taranto missions at sea in their real level scenes over the world data: the ships, boats
// and people they set out float on open water, the night mission shows its launches and drops
// the ship's marker when the identification starts, the carrier free flight starts in flight 2
// to 3 km out whatever the draw and loads the scenario's world wherever the default airport was
// moved.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_NightVisionRec.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "missions/IdentificationTarget.h"
#include "missions/levels/Level_taranto06.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace {

// Runs missions through the real application: each test opens an item by its id in a PlayItemRun
// and inspects the level that results, or starts it and steps frames by hand. Master, TW_Main,
// Input and Prefs are shared by the whole process, so the fixture resets them on both sides of a
// test. A run goes in the order Open, PressStart, then Frame; a test that only looks at the layout
// stops after Open.
struct TarantoSeaMissionsTest : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        // The process id keeps test processes running side by side from sharing one preferences
        // file.
        prefs = std::filesystem::temp_directory_path() / ("ondavar-taranto-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
        // Both resets come before EnsureStarted, so the master starts without state from an
        // earlier test.
        Master::ResetForTests();
        TW_Main::Reset();
        Master::EnsureStarted();
    }
    void TearDown() override {
        engine::Input::Reset();
        Master::ResetForTests();
        TW_Main::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
        // TearDown also runs after a skipped SetUp, when no path was chosen yet.
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }

    // Past the briefing and the intro, into play.
    static void Play(app::PlayItemRun& run) {
        run.PressStart();
        // The frame limit turns a mission that never reaches play into a failed assertion instead
        // of a hang.
        for (int i = 0; i < 6000 && Master::GameState() != eGameState::PLAYING; ++i)
            run.runtime().Frame(app::PlayItemRun::kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
};

TEST_F(TarantoSeaMissionsTest, TheShipsAndTheCarrierLieOnOpenWater) {
    // Every vessel and person these missions set out floats: none may sit on the gulf's shores.
    for (const char* item : {"0105", "0105a", "0106", "0107"}) {
        SCOPED_TRACE(item);
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(item, false), "");
        Level* level = run.level();
        // The carrier goes in first, so the check on front() below covers it before the loop
        // dereferences it.
        std::vector<engine::SceneObject*> afloat = {level->ActiveCarrier.get()};
        for (const auto& step : level->Steps) {
            if (step->TargetGO) afloat.push_back(step->TargetGO.get());
            // An identification step holds a list of targets besides the single TargetGO, so both
            // are gathered.
            if (auto* identify = dynamic_cast<LevelStep_NightVisionRec*>(step.get()))
                for (const auto& target : identify->targets) afloat.push_back(&target->sceneObject());
        }
        ASSERT_NE(afloat.front(), nullptr) << "the level has its carrier";
        for (engine::SceneObject* o : afloat) {
            const engine::Vec3 at = o->transform().position();
            const std::optional<float> ground = TW_WorldManager::GroundHeight(at.x, at.z);
            ASSERT_TRUE(ground) << o->name();
            // Ground at -3 would fail although it is below zero; the margin keeps vessels off the
            // shallows too.
            EXPECT_LT(*ground, -5) << o->name() << " is on water";
        }
    }
}

TEST_F(TarantoSeaMissionsTest, TheNightMissionShowsItsLaunchesAndDropsTheShipsMarkerAtStepTwo) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0106", false), "");
    auto* level = dynamic_cast<Level_taranto06*>(run.level());
    ASSERT_NE(level, nullptr);
    // An assertion inside Play only leaves Play, so this wrapper is what ends the test when play
    // is not reached.
    ASSERT_NO_FATAL_FAILURE(Play(run));
    const std::vector<engine::SceneObject*> launches = {level->lan1.get(), level->lan2.get(), level->lan3.get()};
    auto shown = [&] {
        int n = 0;
        // A missing launch counts as hidden, so a count of 3 also proves that all three exist.
        for (engine::SceneObject* l : launches) n += l && l->activeSelf();
        return n;
    };
    ASSERT_TRUE(level->lans);
    auto* identify = dynamic_cast<LevelStep_NightVisionRec*>(level->Steps[2].get());
    ASSERT_NE(identify, nullptr);
    EXPECT_EQ(identify->targets.size(), 3u) << "the hidden launches are the step's targets";
    // The marker must still be there in both earlier steps, which ties its loss to step 2.
    for (int step : {0, 1}) {
        level->SetStep(step);
        EXPECT_EQ(shown(), 0) << "step " << step;
        EXPECT_TRUE(level->SHPTargetTag) << "step " << step;
    }
    level->SetStep(2);
    // One frame runs before these checks, so they see the step after an update and not just its
    // entry.
    run.runtime().Frame(app::PlayItemRun::kStep);
    EXPECT_EQ(shown(), 3);
    EXPECT_FALSE(level->SHPTargetTag) << "the ship's marker is gone";
    EXPECT_EQ(TargetTag::Find("SHP"), nullptr);
    EXPECT_FALSE(level->lans->activeSelf()) << "the lead-in lights wait for the way back";
    for (engine::SceneObject* l : launches) EXPECT_FALSE(l->GetComponent<IdentificationTarget>()->ID.empty());
    level->SetStep(3);
    EXPECT_TRUE(level->lans->activeSelf());
}

TEST_F(TarantoSeaMissionsTest, TheCarrierFreeFlightStartsInFlightTwoToThreeKilometresOut) {
    for (uint32_t seed : {1u, 7u, 2024u, 90001u}) {
        SCOPED_TRACE(seed);
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0105a", false), "");
        // Seeding after Open and before PressStart makes the start draw depend on this seed, not
        // on random numbers used up while loading.
        engine::Random::Global().Seed(seed);
        run.PressStart();
        run.runtime().Frame(app::PlayItemRun::kStep);
        Level* level = run.level();
        Aircraft& heli = *level->ActiveAircraft;
        engine::SceneObject* carrier = run.runtime().Find("Carrier");
        ASSERT_NE(carrier, nullptr);
        const engine::Vec3 d = heli.transform().position() - carrier->transform().position();
        const float horizontal = std::hypot(d.x, d.z);
        // The 10 m of slack either side of 2000 to 3000 leaves room for movement during the one
        // frame already run.
        EXPECT_GE(horizontal, 1990);
        EXPECT_LE(horizontal, 3010);
        const float height = heli.transform().position().y;
        EXPECT_GE(height, 199.5f);
        EXPECT_LT(height, 499.6f);
        EXPECT_EQ(heli.Stato, eAereoState::INVOLO);
        // A proper direction has length 1, while a zero or NaN one fails here.
        EXPECT_GT(engine::Magnitude(heli.transform().forward()), 0.5f);
    }
}

TEST_F(TarantoSeaMissionsTest, TheCarrierFreeFlightLoadsTheScenarioWhereverTheDefaultAirportWasMoved) {
    const auto libg = TW_Main::getAirport("LIBG");
    ASSERT_TRUE(libg);
    struct Case {
        const char* defaultAirport;
        const char* loaded;
    };
    // The second case moves the default to LIQW and still expects the world around LIBG.
    for (const Case c : {Case{"LIBG", "LIBG"}, Case{"LIQW", "LIBG"}}) {
        SCOPED_TRACE(c.defaultAirport);
        // The default is set before Open, since the level loads its world there.
        TW_Main::SetDefaultAirport(c.defaultAirport);
        app::PlayItemRun run;
        ASSERT_EQ(run.Open("0105a", false), "");
        const auto expected = TW_Main::getAirport(c.loaded);
        TW_WorldManager* world = TW_WorldManager::instance();
        ASSERT_TRUE(world && expected);
        // A hundredth of a degree of latitude is about 1.1 km, enough to tell the airports apart
        // without demanding an exact match.
        EXPECT_NEAR(world->CurrentLatitude, expected->Latitude, 0.01);
        EXPECT_NEAR(world->CurrentLongitude, expected->Longitude, 0.01);
    }
}

}  // namespace
