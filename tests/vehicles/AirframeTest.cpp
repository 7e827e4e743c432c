// The airframe: throttle and afterburners, flap detents, air brake, gear machine, smoke, crash
// into the sea and onto the ground, ground collision, tanker lock.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "vehicles/ObjectFrameAircraft.h"
#include "vehicles/Wheel.h"
#include "world/TW_ILS.h"
#include "world/TW_NavigationManager.h"

using engine::Vec3;

namespace {

// Checks the airframe's controls and its crash, gear and refuelling states on an F35 spawned in
// flight at 1500 m and run for one frame. The tests call the aircraft's methods directly and read
// the result at once, or step the world when a timer or an interpolation has to run. World steps
// last 0.02 s, and several expected values depend on that. The carrier landing test at the end
// builds a world of its own, because it needs a navigation manager and a landing aid.
struct Airframe : ::testing::Test {
    FlightWorld w;
    Aircraft* jet = nullptr;
    void SetUp() override {
        jet = &w.Spawn("F35", Vec3(0, 1500, 0), 0, 200);
        w.Frames(1);
    }
    // A missing object counts as not shown. This reads the object's own active flag, not that of
    // its parents.
    bool Shown(const AircraftBase::GoRef& go) const { return go && go->activeSelf(); }
};

TEST_F(Airframe, ThrottleShowsAfterburnersOnlyAboveNinetyPercentInConventionalFlight) {
    struct Case {
        float fuel, vertical, value, applied;
        bool burners;
    };
    // The burner limit is strict: 0.95 lights them and 0.9 does not. With Vertical at 1 the
    // throttle is still applied but the burners stay off, and an empty tank turns a request of 1
    // into 0.
    for (Case c : {Case{1000, 0, 0.95f, 0.95f, true}, Case{1000, 0, 0.9f, 0.9f, false}, Case{1000, 1, 0.95f, 0.95f, false},
                   Case{0, 0, 1, 0, false}}) {
        // Fuel and Vertical go first, because SetPotenza decides from them during the call and no
        // frame runs before the checks.
        jet->FuelLeft = c.fuel;
        jet->Vertical = c.vertical;
        jet->SetPotenza(c.value);
        EXPECT_FLOAT_EQ(jet->Potenza, c.applied) << c.fuel << " " << c.vertical << " " << c.value;
        EXPECT_EQ(Shown(jet->goBurnSx), c.burners) << c.fuel << " " << c.vertical << " " << c.value;
    }
    // The engine glow's alpha follows the applied throttle.
    jet->FuelLeft = 1000;
    // The last case left the tank empty, which would hold the throttle at 0, so both inputs are
    // put back before the glow is checked.
    jet->Vertical = 0;
    jet->SetPotenza(0.3f);
    auto* glow = jet->goEngines.front()->GetComponent<engine::Renderer>();
    EXPECT_FLOAT_EQ(glow->material()->GetColor("_TintColor").a, 0.3f);
    // After the crash call a full throttle request is no longer applied.
    jet->Collisione("Ground");
    jet->SetPotenza(1);
    EXPECT_EQ(jet->Potenza, 0);
}

TEST_F(Airframe, FlapSoundRunsBetweenDetentsAndStopsOnThem) {
    auto* sound = jet->aircraftAudio->FlapSoundSource.get();
    for (float v : {5.0f, 10.0f, 12.5f, 15.0f, 20.0f, 25.0f, 33.0f, 40.0f, 0.0f}) {
        jet->SetFlaps(v);
        // Compares the sound with IsFlapDetent itself, so this checks that the two agree and not
        // which angles are detents.
        EXPECT_EQ(sound->isPlaying(), !AircraftBase::IsFlapDetent(v)) << v;
        EXPECT_NEAR(jet->goFlaps[0]->transform().localEulerAngles().x, v, 1e-3) << v;
        // Slats move a third of the flap angle the other way.
        float slat = jet->goSlats[0]->transform().localEulerAngles().x;
        // Euler angles read back as 0 to 360, so a slat at -13.33 for 40 degrees of flap appears
        // as 346.67. DeltaAngle folds it back to a signed angle.
        EXPECT_NEAR(engine::DeltaAngle(0, slat), -v / 3, 1e-3) << v;
    }
    EXPECT_EQ(jet->Flaps, 0);
}

TEST_F(Airframe, AirBrakeJumpsOnceThenMovesByTheStepInterpolation) {
    // This marker makes the next SetAirbrake jump straight to the full -40 instead of
    // interpolating.
    jet->lastAirBrakeAngle = AircraftBase::kAirBrakeNeverSet;
    jet->AirBrake = 1;
    jet->SetAirbrake();
    EXPECT_FLOAT_EQ(jet->lastAirBrakeAngle, -40);
    jet->AirBrake = 0;
    w.Frames(1);  // the physics step moves the panels by 2·dt of the way
    // With a 0.02 s step the panels cover 4% of the way: -40 x 0.96 = -38.4.
    EXPECT_NEAR(jet->lastAirBrakeAngle, -40 * (1 - 2 * FlightWorld::kStep), 1e-3);
    // Shrinking by 4% a step gets under 0.01 degrees after about 204 steps, or 4.1 s. The exact 0
    // needs the snap, since the shrinking alone would leave a small remainder.
    w.Seconds(6);
    EXPECT_EQ(jet->lastAirBrakeAngle, 0);  // snapped within 0.01°
}

TEST_F(Airframe, GearMachineCountsDownOnlyAfterTheTimerGoesNegative) {
    jet->SetLandingGearDown();
    EXPECT_EQ(jet->LandingGearState, eGearState::TODOWN);
    EXPECT_GT(jet->wheelFront->radius(), 0) << "the wheels touch as soon as lowering starts";
    w.Frames(250);  // exactly 5 s: the timer is at 0, not below
    EXPECT_EQ(jet->LandingGearState, eGearState::TODOWN);
    w.Frames(1);
    EXPECT_EQ(jet->LandingGearState, eGearState::DOWN);

    // Raising and lowering again within the transition restarts the timer; up ends with no wheels.
    jet->SetLandingGearUp();
    // The two interrupted moves take 4 s together. Had the last call kept the old timer, the gear
    // would be up 1 s into the 4.9 s wait below.
    w.Seconds(2);
    jet->SetLandingGearDown();
    w.Seconds(2);
    jet->SetLandingGearUp();
    EXPECT_GT(jet->wheelLeft->radius(), 0) << "raising keeps the wheels for the animation";
    w.Seconds(4.9f);
    EXPECT_EQ(jet->LandingGearState, eGearState::TOUP);
    // 4.9 + 0.2 = 5.1 s, just past the 5 s timer, and now the wheels lose their radius and
    // suspension.
    w.Seconds(0.2f);
    EXPECT_EQ(jet->LandingGearState, eGearState::UP);
    for (auto* wc : {jet->wheelFront.get(), jet->wheelLeft.get(), jet->wheelRight.get()}) {
        EXPECT_EQ(wc->radius(), 0);
        EXPECT_EQ(wc->suspensionDistance(), 0);
    }
}

TEST_F(Airframe, LoweredGearGivesEachWheelItsOwnRadiusAndSpring) {
    Aircraft& har = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 200);
    w.Frames(1);  // first frame: gear up, wheels removed
    EXPECT_EQ(har.wheelFront->radius(), 0);
    // Shows the gear at once, without the timed transition, so the radii can be read without
    // running a frame.
    har.ShowLandingGears();
    EXPECT_FLOAT_EQ(har.wheelFront->radius(), 0.28f);
    EXPECT_FLOAT_EQ(har.wheelLeft->radius(), 0.22f);
    auto* main = har.goWheelAux.front()->GetComponent<engine::WheelCollider>();
    EXPECT_FLOAT_EQ(main->radius(), 0.4f);
    EXPECT_FLOAT_EQ(har.wheelFront->suspensionDistance(), AircraftBase::kShownSuspension);
    // The spring comes back from the value the aircraft keeps for this wheel, as the collider was
    // stripped while the gear was up.
    EXPECT_EQ(har.wheelFront->suspensionSpring().spring, har.wheelFrontSpring.spring);
    EXPECT_TRUE(har.goLandingMeshesOn[0]->FindChild("WheelFrontLeg")->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(har.goLandingMeshesOff[0]->FindChild("WheelFrontDoor")->GetComponent<engine::MeshRenderer>()->enabled());
    // The radius comes from each wheel's own component, not from whatever the collider had.
    har.HideLandingGears();
    har.goWheelFront->GetComponent<Wheel>()->WheelRadius = 0.31f;
    har.ShowLandingGears();
    EXPECT_FLOAT_EQ(har.wheelFront->radius(), 0.31f);
    EXPECT_FLOAT_EQ(har.wheelLeft->radius(), 0.22f);
}

TEST_F(Airframe, SmokeOnTwicePlaysOnceAndOffPausesWithoutClearing) {
    jet->SetSmoke(true);
    jet->SetSmoke(true);
    EXPECT_TRUE(jet->SmokeSystem->isPlaying());
    w.Seconds(1);
    // Counted right before the smoke goes off, with no frame between, so the two counts must match
    // exactly.
    const int emitted = jet->SmokeSystem->particleCount();
    EXPECT_GT(emitted, 0);
    jet->SetSmoke(false);
    EXPECT_TRUE(jet->SmokeSystem->isPaused());
    EXPECT_EQ(jet->SmokeSystem->particleCount(), emitted);
}

TEST_F(Airframe, CrashIntoTheSeaSinksTheWreckOnlyThroughTheSeaCollider) {
    engine::SceneObject& ocean = w.rt.CreateObject("Ocean");
    ocean.SetLayer(4);
    auto& sea = ocean.AddComponent<engine::BoxCollider>();
    // The box is 10 high with its centre at -5, which puts its top face at the water level, y = 0.
    sea.SetSize(Vec3(20000, 10, 20000));
    sea.SetCenter(Vec3(0, -5, 0));
    w.Frames(1);

    jet->Collisione("Ocean");
    EXPECT_EQ(jet->Stato, eAereoState::ESPLOSO);
    // The centre drops by 6, so the collider's top is at -6 and the wreck can go below the visible
    // surface.
    EXPECT_NEAR(sea.center().y, -11, 1e-4);
    EXPECT_EQ(ocean.transform().position().y, 0) << "the water surface itself stays";
    EXPECT_TRUE(jet->goSplash->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The jet was at 1500 m, so the splash takes the height of the water and not that of the jet.
    EXPECT_EQ(jet->goSplash->transform().position().y, 0);
    EXPECT_TRUE(jet->goModelDestroyed->activeSelf());
    EXPECT_FALSE(jet->goModel->activeSelf());
    EXPECT_FALSE(jet->Stallo);
    EXPECT_TRUE(jet->aircraftAudio->ExplosionSoundSource->isPlaying());
    EXPECT_NE(w.rt.Find("BasicExplosion"), nullptr);

    // A second crash call does not lower the sea again; the replay puts it back.
    jet->Collisione("Ocean");
    // Lowering twice would give -17.
    EXPECT_NEAR(sea.center().y, -11, 1e-4);
    ObjectFrameAircraft start;
    start.Position = Vec3(0, 800, 0);
    // Starting a replay undoes the crash: the collider returns to its original centre and the
    // intact model is shown again.
    jet->InitReplay(start);
    EXPECT_NEAR(sea.center().y, -5, 1e-4);
    EXPECT_TRUE(jet->goModel->activeSelf());
}

TEST_F(Airframe, CrashOnTheGroundLeavesTheSeaAndSplashAlone) {
    engine::SceneObject& ocean = w.rt.CreateObject("Ocean");
    auto& sea = ocean.AddComponent<engine::BoxCollider>();
    w.Frames(1);
    // The name passed in selects the kind of crash. With "Ground" the sea collider keeps its
    // centre, although an Ocean object exists.
    jet->Collisione("Ground");
    EXPECT_EQ(jet->Stato, eAereoState::ESPLOSO);
    EXPECT_EQ(sea.center().y, 0);
    EXPECT_FALSE(jet->goSplash->GetComponent<engine::ParticleSystem>()->isPlaying());
    w.Seconds(1);
    EXPECT_EQ(jet->Stato, eAereoState::ESPLOSO) << "a crash is final";
}

TEST_F(Airframe, GroundCollisionDisablesOnlyTheFrontAndRightWheels) {
    // Lowering the gear first gives the wheels a radius before the collision.
    jet->SetLandingGearDown();
    jet->CollisioneTerra();
    EXPECT_EQ(jet->Stato, eAereoState::COLLISIONETERRA);
    EXPECT_FALSE(jet->wheelFront->enabled());
    EXPECT_FALSE(jet->wheelRight->enabled());
    EXPECT_TRUE(jet->wheelLeft->enabled());
    EXPECT_TRUE(jet->goModel->activeSelf()) << "the model stays intact";
    EXPECT_TRUE(jet->aircraftAudio->CrashSoundSource->isPlaying());
    EXPECT_FALSE(jet->goEngines.front()->activeSelf());
}

TEST_F(Airframe, TankerLockCarriesTheSpeedAndReleaseFillsTheTank) {
    jet->FuelLeft = 500;
    // The lock takes over the jet: controls are off and the body is kinematic, so physics forces
    // no longer move it.
    jet->StartRefueling(Vec3(100, 2000, 0), Vec3(0, 90, 0), 150, true);
    EXPECT_EQ(jet->Stato, eAereoState::REFUELING);
    EXPECT_TRUE(jet->ControlsDisabled);
    EXPECT_TRUE(jet->m_Rigidbody->isKinematic());
    const Vec3 held = jet->transform().position();
    // The given point is where the refuelling offset ends up, not the jet's origin, so the rotated
    // offset is added back before comparing.
    EXPECT_NEAR(engine::Distance(held, Vec3(100, 2000, 0) + jet->transform().rotation() * jet->RefuelOffset), 0, 1e-2);
    w.Seconds(1);
    EXPECT_FLOAT_EQ(jet->Velocita, 150) << "refuelling keeps the tanker's speed";
    // A yaw of 90 degrees points the nose along +x, so one second at 150 m/s adds 150 to x.
    EXPECT_NEAR(jet->transform().position().x - held.x, 150, 1) << "moved along its nose at that speed";
    jet->StopRefueling();
    EXPECT_EQ(jet->Stato, eAereoState::INVOLO);
    EXPECT_FALSE(jet->m_Rigidbody->isKinematic());
    EXPECT_EQ(jet->FuelLeft, jet->InitialFuel);
    EXPECT_FALSE(jet->RefuelEnabled());
}

TEST_F(Airframe, HookAndWingsSetOneAngleEach) {
    // A roll set beforehand shows that moving the hook changes its pitch and keeps the other
    // angle.
    jet->goHook->transform().SetLocalEulerAngles(Vec3(0, 0, 7));
    jet->SetHookEnabled(true);
    // Lowered means tip down: a nose-up (negative) pitch of the aft-trailing hook.
    EXPECT_NEAR(engine::DeltaAngle(0, jet->goHook->transform().localEulerAngles().x), -jet->AngleHook, 1e-3);
    EXPECT_NEAR(jet->goHook->transform().localEulerAngles().z, 7, 1e-3);
    jet->SetLandingGearUp();
    EXPECT_FALSE(jet->HookEnabled()) << "raising the gear raises the hook";
    jet->SetWings(30);
    EXPECT_EQ(jet->WingsAngle, 30);
    jet->AnimWingsDown();
    EXPECT_EQ(jet->WingsState, eGearState::DOWN);
}

}  // namespace

namespace {

TEST(AutoHook, ComesDownNearTheCarrierAlongItsLandingAidOnly) {
    FlightWorld w;
    engine::SceneObject& carrier = w.rt.CreateObject("Carrier");
    carrier.transform().SetPosition(Vec3(0, 300, 0));  // level with the jet: distances along z
    carrier.CreateChild("CAR");
    Aircraft& jet = w.Spawn("F35", Vec3(0, 300, -5999), 0, 80, eGearState::DOWN);
    jet.SetActiveCarrier(&carrier);
    auto& nav = w.rt.CreateObject("NavigationManager").AddComponent<TW_NavigationManager>();
    auto& aid = w.rt.CreateObject("CAR_0").AddComponent<TW_ILS>();
    w.Frames(1);
    // Installed after the frame has run, and cleared at the end because the static instance
    // outlives this test's world.
    TW_NavigationManager::instance.Reset(&nav);
    nav.ILSs = {&aid};
    nav.ilsIndex = 0;
    nav.currentIdent = "CAR";
    // The frame above moved the jet, so it is put back to stay just inside the 6000 m limit.
    jet.SetPosition(Vec3(0, 300, -5999));
    jet.transform().SetEulerAngles(Vec3(0, 49, 0));
    nav.NavigationState.Heading = 0;
    EXPECT_TRUE(jet.CarrierLandingAhead()) << "5999 m out, 49 degrees off";

    struct Case {
        const char* what;
        float z, heading;
        eGearState gear;
        const char* ident;
    };
    // Each row breaks one condition and keeps the others valid, so a refusal points to that
    // condition. Exactly 50 degrees is already refused, while 49 passed above.
    for (Case c : {Case{"6000 m out", -6000.5f, 0, eGearState::DOWN, "CAR"}, Case{"50 degrees off", -5000, 50, eGearState::DOWN, "CAR"},
                   Case{"gear travelling", -5000, 0, eGearState::TODOWN, "CAR"}, Case{"another aid", -5000, 0, eGearState::DOWN, "LIBG"}}) {
        jet.SetPosition(Vec3(0, 300, c.z));
        jet.transform().SetEulerAngles(Vec3(0, c.heading, 0));
        // Written directly, without the timed gear transition. No frame runs before the check, so
        // the gear state and position stay as set.
        jet.LandingGearState = c.gear;
        nav.currentIdent = c.ident;
        EXPECT_FALSE(jet.CarrierLandingAhead()) << c.what;
    }
    TW_NavigationManager::instance.Reset();
}

}  // namespace
