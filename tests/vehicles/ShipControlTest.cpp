// The ships' own input in keyboard mode, their cockpit viewpoints, the sail training ship's
// cockpit sails and the boat's replayed bank.
#include <gtest/gtest.h>

#include <string>

#include "ShipFixture.h"
#include "cockpit/InputKeys.h"
#include "engine/input/KeyCode.h"
#include "vehicles/Aircraft_LINDORMA.h"
#include "vehicles/Aircraft_ZODIAC.h"
#include "vehicles/Lindorma_animcockpit.h"
#include "vehicles/ObjectFrameAircraft.h"

using engine::Vec3;

// Both keys are looked up by the names of the current bindings, so the test holds whichever keys
// are bound. The rudder is read two frames after each change, once the ship has stepped with the
// new key state.
TEST(ShipInput, TheRudderKeysPutTheRudderHardOverWhileHeld) {
    SeaWorld w(StillSea());
    // Fatal, because outside keyboard mode the key checks below would mean nothing.
    ASSERT_TRUE(Master::InputKeyboard());
    w.Launch("TIRNA");
    const std::string left(engine::KeyCode::KeyName(InputKeys::KeyRudderLeft()));
    const std::string right(engine::KeyCode::KeyName(InputKeys::KeyRudderRight()));
    engine::Input::SetKey(left, true);
    w.Frames(2);
    EXPECT_EQ(w.hub->Rudder, -1);
    engine::Input::SetKey(left, false);
    engine::Input::SetKey(right, true);
    w.Frames(2);
    EXPECT_EQ(w.hub->Rudder, 1);
    engine::Input::SetKey(right, false);
    w.Frames(2);
    EXPECT_EQ(w.hub->Rudder, 0) << "amidships once the key is let go";
    w.hub->Rudder = 0.4f;  // a slider's rudder is left alone while no key is held
    w.Frames(2);
    EXPECT_FLOAT_EQ(w.hub->Rudder, 0.4f);
}

TEST(ShipInput, EachShipPlacesTheCockpitCameraAtItsViewpoints) {
    struct Case {
        const char* id;
        Vec3 bridge, forward;  // every other view, and view 2
    } cases[] = {
        {"BRAMEL", {11.2f, 27.1f, 27.7f}, {0, 27.1f, 120}},
        {"TIRNA", {0, 15, 31}, {0, 15, 90}},
        {"LINDORMA", {0, 12.6f, -16.9f}, {0, 15, 40}},
        {"ZODIAC", {0, 1.186f, 0.731f}, {0, 1.186f, 4}},
    };
    for (const Case& c : cases) {
        SeaWorld w(StillSea());
        // Launched away from the origin and turned 90°, so that a camera placed in world instead
        // of ship coordinates would miss every expected point.
        AircraftShip& ship = w.Launch(c.id, Vec3(100, 0, 50), 90);
        w.level->CockpitCamera.Reset(ship.sceneObject().FindInDescendants("CockpitCamera"));
        ASSERT_TRUE(w.level->CockpitCamera) << c.id;
        // Takes the camera's world position back into the ship's frame on each call, to compare
        // with the table's ship-local points.
        auto local = [&] { return ship.transform().InverseTransformPoint(w.level->CockpitCamera->transform().position()); };
        // View 2 comes first, so the check of view 1 shows the camera really moving back and not
        // just resting where it started.
        ship.SetView(2);
        EXPECT_NEAR(engine::Distance(local(), c.forward), 0, 1e-3f) << c.id;
        ship.SetView(1);
        EXPECT_NEAR(engine::Distance(local(), c.bridge), 0, 1e-3f) << c.id;
    }
}

TEST(ShipInput, TheLowDetailCockpitShowsItsSailsAsTheShipHasThem) {
    SeaWorld w(StillSea());
    auto& ship = w.Launch<Aircraft_LINDORMA>("LINDORMALOW");
    engine::SceneObject* cockpit = w.rt.Instantiate("Aircrafts/LINDORMALOW/Cockpit", Vec3(0), engine::kIdentity);
    ASSERT_NE(cockpit, nullptr);
    auto* sails = cockpit->GetComponentInChildren<Lindorma_animcockpit>();
    ASSERT_NE(sails, nullptr);
    ASSERT_TRUE(sails->V2[0]);
    // The state changes while the cockpit is inactive and no frame runs before the check, so the
    // sails have to read the ship's state as the cockpit is switched on again. UP stands for sails
    // set.
    cockpit->SetActive(false);
    ship.LandingGearState = eGearState::UP;
    cockpit->SetActive(true);
    EXPECT_TRUE(sails->V2[0]->activeSelf()) << "set";
    ship.SetLandingGearDown();
    w.Frames(1);
    EXPECT_FALSE(sails->V2[0]->activeSelf()) << "furling";
    EXPECT_EQ(sails->Vele, eGearState::TODOWN);
}

TEST(ShipInput, TheBoatsReplayedBankIsTheRecordedOne) {
    SeaWorld w(StillSea());
    auto& boat = w.Launch<Aircraft_ZODIAC>("ZODIAC");
    w.Frames(1);
    // The speed is given directly so that the bank has a known size: at full rudder about one
    // degree for each m/s, hence 15° at 15 m/s, positive to the left.
    SeaWorld::Body(boat).SetVelocity(boat.transform().forward() * 15.0f);
    w.hub->Rudder = -1;
    w.Frames(1);
    auto frame = boat.RecordReplayFrame();
    // Only a look into the frame, which stays owned by the smart pointer.
    auto* f = dynamic_cast<ObjectFrameAircraft*>(frame.get());
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(engine::DeltaAngle(0, f->EnginesAngle), 15, 1) << "banked left into a left turn";
    w.hub->Rudder = 1;  // the rudder of the replay's moment plays no part
    // The bank has to come from the frame's EnginesAngle. Worked out afresh from the rudder, now
    // at 1, it would lean the other way, near -15°.
    boat.SetReplayFrame(*frame);
    EXPECT_NEAR(engine::DeltaAngle(0, boat.goModel->transform().eulerAngles().z), 15, 1);
}
