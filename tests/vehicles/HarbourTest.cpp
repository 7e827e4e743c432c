// The destroyer steamed out of Taranto's harbour through the input hub in a heavy sea, round a
// buoy and back alongside to a mooring, with the unmooring and mooring steps judging it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShipFixture.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_Undock.h"
#include "engine/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "missions/Rope.h"
#include "world/Harbours.h"

using engine::Vec3;

namespace {

// A helmsman at the hub's throttle and rudder.
struct Helm {
    SeaWorld& w;
    AircraftShip& ship;
    LevelStep* step = nullptr;
    float maxDamage = 0;

    float Heading() const { return ship.transform().eulerAngles().y; }
    float Ahead() const { return engine::Dot(SeaWorld::Body(ship).velocity(), ship.transform().forward()); }
    Vec3 At() const { return ship.transform().position(); }
    void Step() {
        w.Frames(1);
        if (step && w.level->CurrentStep == step) step->Update();
        maxDamage = std::max(maxDamage, ship.damages);
    }
    // Rudder toward a heading, eased by the turn rate.
    void Steer(float heading) {
        const float error = engine::DeltaAngle(Heading(), heading);
        const float rate = SeaWorld::Body(ship).angularVelocity().y * 57.3f;
        w.hub->Rudder = engine::Clamp(error / 15 - rate / 3, -1.0f, 1.0f);
    }
    static float Bearing(const Vec3& from, const Vec3& to) { return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f; }
    // Steams to a point at a throttle; false if it took too long.
    bool Reach(const Vec3& point, float throttle, float within = 80) {
        w.Throttle(throttle);
        for (int i = 0; i < 300 * 50; ++i) {
            if (engine::Distance(Vec3(At().x, 0, At().z), point) < within) return true;
            Steer(Bearing(At(), point));
            Step();
        }
        return false;
    }
    // Along the line x = lineX heading south, slowing to a stop with the ship's centre at stopZ.
    bool StopAlongside(float lineX, float stopZ) {
        for (int i = 0; i < 300 * 50; ++i) {
            const float remaining = At().z - stopZ;
            const Vec3 ahead(lineX, 0, At().z - std::max(60.0f, remaining * 0.5f));
            Steer(Bearing(At(), ahead));
            const float want = engine::Clamp(remaining / 30, 0.0f, 5.0f);
            w.Throttle(engine::Clamp((want - Ahead()) * 0.6f, -1.0f, 1.0f));
            Step();
            if (std::fabs(remaining) < 12 && std::fabs(Ahead()) < 0.4f) return true;
        }
        return false;
    }
};

}  // namespace

TEST(Harbour, TheDestroyerSteamsOutRoundABuoyAndBackToAMooringInAHeavySea) {
    SeaWorld w(HeavySea());
    Harbours::RegisterTemplates();
    engine::SceneObject* harbour = w.rt.Instantiate("Harbours/Taranto", Vec3(0), engine::kIdentity);
    ASSERT_NE(harbour, nullptr);
    engine::SceneObject& buoy = w.rt.CreateObject("Buoy");
    buoy.transform().SetPosition(Vec3(-400, 0, 1400));
    buoy.AddComponent<engine::BoxCollider>().SetSize(Vec3(2, 4, 2));

    // Alongside the pier, bow out, its rope's node abreast of the second dock point.
    AircraftShip& ship = w.Launch("TIRNA", Vec3(-15, 0, 60));
    Helm helm{w, ship};
    for (int i = 0; i < 100; ++i) helm.Step();
    w.hub->SetDock();
    ASSERT_TRUE(ship.Docked) << "starts moored";
    LevelStep_Undock undock;
    w.level->CurrentStep = helm.step = &undock;
    for (int i = 0; i < 100; ++i) helm.Step();
    w.hub->SetDock();
    ASSERT_FALSE(ship.Docked);
    for (int i = 0; i < 150; ++i) helm.Step();
    EXPECT_TRUE(undock.Accomplished);

    // Out past the pier head, round the buoy anticlockwise, and back to the harbour.
    const std::vector<Vec3> route = {{-15, 0, 450},    {-150, 0, 1150}, {-150, 0, 1400}, {-400, 0, 1650},
                                     {-650, 0, 1400}, {-400, 0, 1150}, {-60, 0, 900},   {-17, 0, 600}};
    for (const Vec3& p : route) ASSERT_TRUE(helm.Reach(p, 0.7f)) << "to " << p.x << ", " << p.z;
    EXPECT_GT(engine::Distance(buoy.transform().position(), ship.transform().position()), 100);

    LevelStep_Dock dock;
    w.level->CurrentStep = helm.step = &dock;
    ASSERT_TRUE(helm.StopAlongside(-17, 186)) << "stopped alongside";
    for (int i = 0; i < 50 && !ship.DockRope->Dockable; ++i) helm.Step();
    ASSERT_TRUE(ship.DockRope->Dockable) << "a dock point in the rope's reach";
    w.hub->SetDock();
    EXPECT_TRUE(ship.Docked);
    for (int i = 0; i < 150; ++i) helm.Step();
    EXPECT_TRUE(dock.Accomplished);
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(helm.maxDamage, 0) << "not a scrape";
}
