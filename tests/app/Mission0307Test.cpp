// Mission 0307 flown: the destroyer steered through the input hub from the gulf in through the
// port of Catania's mouth to the berth the navigation shows, stopped alongside it, moored with
// the hub's mooring command, and the mission won: its record saved and the win page open.
#include <gtest/gtest.h>

#include "app/PlayItemRun.h"
#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/PlayBox.h"
#include "core/TargetTag.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "missions/Rope.h"
#include "support/MissionTableCheck.h"
#include "support/ShipHelm.h"
#include "vehicles/AircraftShip.h"
#include "world/TW_NavigationManager.h"

using engine::Vec3;

namespace {

using Mission0307Test = test::ScenarioLevelTest;

std::string OpenPage() {
    MenuMaster* pages = MenuMaster::instance.get();
    MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
    return page ? page->name() : "";
}

TEST_F(Mission0307Test, TheDestroyerIsSteeredInToTheBerthTheNavigationShowsMooredAndWins) {
    engine::Random::Global().Seed(307);
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0307", false), "");
    ASSERT_NO_FATAL_FAILURE(Play(run));
    Level* level = run.level();
    auto* ship = dynamic_cast<AircraftShip*>(level->ActiveAircraft.get());
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(InputManager::ActiveInputManager);
    test::ShipHelm helm{run, *ship, *InputManager::ActiveInputManager};
    auto item = PlayBox::Find("0307");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->Completed());

    // The berth is where the navigation points.
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    ASSERT_NE(nav, nullptr);
    for (int i = 0; i < 50 && !nav->CurrentTargetTag(); ++i) helm.Step();
    ASSERT_EQ(nav->CurrentIdent(), "DK1");
    ASSERT_NE(nav->CurrentTargetTag(), nullptr);
    const engine::Transform& berth = nav->CurrentTargetTag()->transform();

    // Out in the gulf, straight along the guidance's bearing toward the berth until abreast of
    // the piers' ends.
    helm.hub.Potenza = 0.7f;
    for (int i = 0; i < 400 * 50 && !(nav->NavigationState.Distance > 0 && nav->NavigationState.Distance < 900); ++i) {
        helm.Steer(nav->NavigationState.Heading);
        helm.Step();
    }
    ASSERT_LT(nav->NavigationState.Distance, 900) << "the guidance brought her in from the gulf";
    EXPECT_GT(nav->NavigationState.Distance, 800) << "the guidance is the berth's distance";

    // The berth is the water to the dock point's right; a ship lies there along the pier,
    // bow in, against the way the dock point faces, its mooring rope's node abreast of it.
    const Vec3 dock(berth.position().x, 0, berth.position().z);
    const Vec3 side = engine::Normalize(Vec3(berth.right().x, 0, berth.right().z));
    const Vec3 in = -engine::Normalize(Vec3(berth.forward().x, 0, berth.forward().z));
    ASSERT_TRUE(ship->DockRope);
    const float ropeAhead = ship->transform().InverseTransformPoint(ship->DockRope->transform().position()).z;
    const Vec3 stop = dock + side * 14.0f - in * ropeAhead;
    // Wide of the line first, so the last turn onto it is a small one and her turning circle
    // does not carry her onto the piers north of it.
    ASSERT_TRUE(helm.Reach(stop - in * 1100.0f + side * 250.0f, 0.7f, 80)) << "out to the approach's start";
    ASSERT_TRUE(helm.Reach(stop - in * 750.0f, 0.5f, 60)) << "onto the berth's line, clear of the piers' ends";
    EXPECT_EQ(level->CurrentStepIndex, 0) << "still short of the berth";
    ASSERT_TRUE(helm.StopAlongside(stop, in)) << "stopped alongside";
    EXPECT_EQ(level->CurrentStepIndex, 1) << "the berth reached, to moor";
    EXPECT_LT(nav->NavigationState.Distance, 100);

    // Moored with the hub's mooring command: the rope made fast to the dock point.
    for (int i = 0; i < 100 && !(ship->DockRope && ship->DockRope->Dockable); ++i) helm.Step();
    ASSERT_TRUE(ship->DockRope && ship->DockRope->Dockable) << "the berth in the rope's reach";
    EXPECT_EQ(ship->DockRope->Dockable->name(), "DK1");
    helm.hub.SetDock();
    // Engine stopped once she is made fast: driven against the rope, it parts.
    helm.hub.Potenza = 0;
    helm.hub.Rudder = 0;
    EXPECT_TRUE(ship->Docked);
    EXPECT_TRUE(ship->DockRope->Moored());

    run.Run(10);
    EXPECT_EQ(run.Result(), "WIN");
    for (int i = 0; i < 30 * 50 && OpenPage() != "Win"; ++i) helm.Step();
    EXPECT_EQ(OpenPage(), "Win") << "after the final sequence";
    item->LoadRecord();
    EXPECT_TRUE(item->Completed()) << "the record is saved";
    EXPECT_GT(item->record, 0);
}

}  // namespace
