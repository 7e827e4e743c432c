// Mission 0108 flown: the destroyer steered through the input hub from the Mar Grande up the west
// side of the naval station's first pier, stopped alongside its berth "DK1", moored with the
// hub's mooring command, and the mission won with its record saved.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Options.h"
#include "app/PlayItemRun.h"
#include "app/Startup.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "missions/Rope.h"
#include "vehicles/AircraftShip.h"
#include "world/TW_Main.h"

using engine::Vec3;

namespace {

struct Mission0108Test : ::testing::Test {
    std::filesystem::path prefs;
    void SetUp() override {
        if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/heights/heightdata_0.png"))
            GTEST_SKIP() << "the height images are made by scripts/setup";
        prefs = std::filesystem::temp_directory_path() / ("ondavar-0108-" + std::to_string(::getpid()) + ".db");
        app::Options o;
        o.prefsFile = prefs.string();
        ASSERT_TRUE(app::Startup(o));
        engine::Log::SetQuiet(true);
        engine::Input::Reset();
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
        if (!prefs.empty()) std::filesystem::remove(prefs);
    }
};

// A helmsman at the hub's throttle and rudder, on the flat of the water.
struct Helm {
    app::PlayItemRun& run;
    AircraftShip& ship;
    InputManager& hub;

    Vec3 At() const {
        const Vec3 p = ship.transform().position();
        return Vec3(p.x, 0, p.z);
    }
    float Heading() const { return ship.transform().eulerAngles().y; }
    float Ahead() const {
        auto* body = ship.sceneObject().GetComponent<engine::Rigidbody>();
        return body ? engine::Dot(body->velocity(), ship.transform().forward()) : 0;
    }
    static float Bearing(const Vec3& from, const Vec3& to) {
        return std::atan2(to.x - from.x, to.z - from.z) * engine::kRad2Deg;
    }
    void Step() { run.runtime().Frame(app::PlayItemRun::kStep); }
    void Steer(float heading) {
        const float error = engine::DeltaAngle(Heading(), heading);
        auto* body = ship.sceneObject().GetComponent<engine::Rigidbody>();
        const float rate = body ? body->angularVelocity().y * engine::kRad2Deg : 0;
        hub.Rudder = engine::Clamp(error / 15 - rate / 3, -1.0f, 1.0f);
    }
    bool Reach(const Vec3& point, float throttle, float within) {
        hub.Potenza = throttle;
        for (int i = 0; i < 400 * 50; ++i) {
            if (engine::Distance(At(), point) < within) return true;
            Steer(Bearing(At(), point));
            Step();
        }
        return false;
    }
    // Along the berth line through `stop` in direction `along`, slowing to a stop at `stop`.
    bool StopAlongside(const Vec3& stop, const Vec3& along) {
        for (int i = 0; i < 300 * 50; ++i) {
            const float remaining = engine::Dot(stop - At(), along);
            // A point on the line ahead of the ship's place along it: the ship closes on the line.
            Steer(Bearing(At(), stop + along * (std::max(60.0f, remaining * 0.5f) - remaining)));
            const float want = engine::Clamp(remaining / 30, 0.0f, 5.0f);
            hub.Potenza = engine::Clamp((want - Ahead()) * 0.6f, -1.0f, 1.0f);
            Step();
            if (std::fabs(remaining) < 12 && std::fabs(Ahead()) < 0.4f) return true;
        }
        return false;
    }
};

TEST_F(Mission0108Test, TheDestroyerIsSteeredToItsBerthMooredAndWins) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0108", false), "");
    run.PressStart();
    for (int i = 0; i < 6000 && Master::GameState() != eGameState::PLAYING; ++i)
        run.runtime().Frame(app::PlayItemRun::kStep);
    ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    auto* ship = dynamic_cast<AircraftShip*>(run.level()->ActiveAircraft.get());
    ASSERT_NE(ship, nullptr);
    engine::SceneObject* berth = run.runtime().Find("DK1");
    ASSERT_NE(berth, nullptr);
    ASSERT_TRUE(InputManager::ActiveInputManager);
    Helm helm{run, *ship, *InputManager::ActiveInputManager};

    // The berth is the water to the dock point's right; a ship lies there along the pier,
    // here bow in, against the way the dock point faces.
    const Vec3 dock(berth->transform().position().x, 0, berth->transform().position().z);
    const Vec3 side = engine::Normalize(Vec3(berth->transform().right().x, 0, berth->transform().right().z));
    const Vec3 in = -engine::Normalize(Vec3(berth->transform().forward().x, 0, berth->transform().forward().z));
    // Stopped with its mooring rope's node abreast of the dock point.
    ASSERT_TRUE(ship->DockRope);
    const float ropeAhead = ship->transform().InverseTransformPoint(ship->DockRope->transform().position()).z;
    const Vec3 stop = dock + side * 14.0f - in * ropeAhead;
    ASSERT_TRUE(helm.Reach(stop - in * 600.0f, 0.7f, 60)) << "into the approach";
    ASSERT_TRUE(helm.Reach(stop - in * 250.0f, 0.4f, 25)) << "on the berth's line";
    EXPECT_EQ(run.level()->CurrentStepIndex, 0) << "still short of the berth";
    ASSERT_TRUE(helm.StopAlongside(stop, in)) << "stopped alongside";
    EXPECT_EQ(run.level()->CurrentStepIndex, 1) << "the berth reached, to moor";
    for (int i = 0; i < 100 && !(ship->DockRope && ship->DockRope->Dockable); ++i) helm.Step();
    ASSERT_TRUE(ship->DockRope && ship->DockRope->Dockable) << "the berth in the rope's reach";
    helm.hub.SetDock();
    EXPECT_TRUE(ship->Docked);
    run.Run(10);
    EXPECT_EQ(run.Result(), "WIN");
    auto item = PlayBox::Find("0108");
    ASSERT_TRUE(item);
    item->LoadRecord();
    EXPECT_GT(item->record, 0) << "the mission's record is saved";
}

}  // namespace
