// Mission 0108 flown: the destroyer steered through the input hub from the Mar Grande up the west
// side of the naval station's first pier, stopped alongside its berth "DK1", moored with the
// hub's mooring command, and the mission won with its record saved.
#include <gtest/gtest.h>

#include "app/PlayItemRun.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/PlayBox.h"
#include "engine/SceneObject.h"
#include "missions/Rope.h"
#include "vehicles/AircraftShip.h"
#include "support/MissionTableCheck.h"
#include "support/ShipHelm.h"

using engine::Vec3;

namespace {

using Mission0108Test = test::ScenarioLevelTest;

TEST_F(Mission0108Test, TheDestroyerIsSteeredToItsBerthMooredAndWins) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0108", false), "");
    ASSERT_NO_FATAL_FAILURE(Play(run));
    auto* ship = dynamic_cast<AircraftShip*>(run.level()->ActiveAircraft.get());
    ASSERT_NE(ship, nullptr);
    engine::SceneObject* berth = run.runtime().Find("DK1");
    ASSERT_NE(berth, nullptr);
    ASSERT_TRUE(InputManager::ActiveInputManager);
    test::ShipHelm helm{run, *ship, *InputManager::ActiveInputManager};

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
