// The sail training ship's telegraph, sails and wind, the boat's propeller, bank and hard hits,
// its wake trail, and the water landing of a vehicle afloat.
#include <gtest/gtest.h>

#include <cmath>

#include "ShipFixture.h"
#include "core/steps/LevelStep_LandingWater.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/AircraftBoatTrail.h"
#include "vehicles/Aircraft_LINDORMA.h"
#include "vehicles/Aircraft_ZODIAC.h"

using engine::Vec3;

// An order of 0 is not stop: it still gives 0.2 ahead, and stop sits at -0.333. The engine's
// volume is 0 in just two places, at stop and at the top order, where the sails take over. The
// pair 0.667 and 0.67 brackets the step from half power to sail.
TEST(SailTrainingShip, TheTelegraphCutsTheOrderIntoItsDetents) {
    struct Case {
        float value, potenza, volume;
        bool sail;
    } cases[] = {
        {-1, -0.35f, 0.8f, false},  {-0.667f, -0.7f, 0.8f, false}, {-0.333f, 0, 0, false},
        {0, 0.2f, 0.8f, false},     {0.005f, 0.2f, 0.8f, false},   {0.333f, 0.35f, 0.8f, false},
        {0.5f, 0.5f, 0.8f, false},  {0.667f, 0.5f, 0.8f, false},   {0.67f, 1, 0, true},
        {1, 1, 0, true},
    };
    for (const Case& c : cases) {
        const auto o = Aircraft_LINDORMA::OrderOf(c.value);
        EXPECT_FLOAT_EQ(o.potenza, c.potenza) << c.value;
        EXPECT_FLOAT_EQ(o.volume, c.volume) << c.value;
        EXPECT_EQ(o.sail, c.sail) << c.value;
    }
}

TEST(SailTrainingShip, TheTopOrderSetsTheSailsAndTheEngineOrderOverridesTheCockpit) {
    SeaWorld w(CalmSea());
    auto& ship = w.Launch<Aircraft_LINDORMA>("LINDORMA", Vec3(0), 60);  // a broad reach
    // Furled by hand, so that the two seconds that follow show an engine order leaving the sails
    // alone.
    ship.LandingGearState = eGearState::DOWN;
    w.Seconds(2);
    EXPECT_EQ(ship.LandingGearState, eGearState::DOWN) << "furled under engine";
    w.Throttle(1);
    // One step is enough for the new order to start the sails moving; the 5.1 s below then run
    // just past the five seconds they take.
    w.Frames(1);
    EXPECT_EQ(ship.LandingGearState, eGearState::TOUP);
    w.Seconds(5.1f);
    EXPECT_EQ(ship.LandingGearState, eGearState::UP) << "set 5 s later";
    engine::AudioSource* engine = ship.aircraftAudio->EngineSoundSource.get();
    ASSERT_NE(engine, nullptr);
    // Put at the full engine volume by hand, so that a value under 0.1 later can only come from
    // the fade.
    engine->volume = 0.8f;
    w.Seconds(30);
    EXPECT_GT(ship.Velocita, 3) << "under sail";
    EXPECT_LT(engine->volume, 0.1f) << "the engine fades out under sail";
    EXPECT_NE(ship.Yards[0]->transform().localEulerAngles().y, 0) << "the yards follow the heading";

    w.Throttle(0);
    w.Frames(1);
    EXPECT_EQ(ship.LandingGearState, eGearState::TODOWN);
    // The hub's call reaches the ship at once, which is why TOUP is seen before any frame has run.
    // The step after it compares the sails with the order again, and the order, still 0, wins.
    w.hub->AnimLandingGearUp();  // the cockpit's sail control against the engine order
    EXPECT_EQ(ship.LandingGearState, eGearState::TOUP);
    w.Frames(1);
    EXPECT_EQ(ship.LandingGearState, eGearState::TODOWN) << "undone in the next step";
}

TEST(SailTrainingShip, TheWindIndicatorSwitchesAt150Degrees) {
    // 150° itself already counts as too close to the wind and 149° does not. The case at -150°
    // shows that the side plays no part, as HeadingAngle gives the size of the angle without its
    // sign.
    for (auto [heading, ok] : {std::pair{150.0f, false}, {149.0f, true}, {-150.0f, false}}) {
        SeaWorld w(StillSea());
        auto& ship = w.Launch<Aircraft_LINDORMA>("LINDORMALOW", Vec3(0), heading);
        ship.WindKO->Play();  // so that a heading that allows sailing has something to switch
        ship.WindOK->Stop();
        // Each case starts with the wrong indicator playing. Without this, an indicator that had
        // never switched could pass.
        if (!ok) {
            ship.WindOK->Play();
            ship.WindKO->Stop();
        }
        w.Frames(1);
        EXPECT_NEAR(ship.HeadingAngle(), std::fabs(heading), 0.01f);
        EXPECT_EQ(ship.WindOK->isPlaying(), ok) << heading;
        EXPECT_EQ(ship.WindKO->isPlaying(), !ok) << heading;
    }
}

// ---- The boat ----

TEST(Boat, PushesOnlyWithThePropellerInTheWaterAndBanksIntoTurns) {
    // Two worlds are used, one with the boat 3 m above the sea and one with it afloat. The second
    // takes over the active level and the sea source, so the first is not stepped again once it
    // exists. They are destroyed in reverse order, which leaves the resource root as it was before
    // the test.
    SeaWorld w(StillSea());
    auto& boat = w.Launch<Aircraft_ZODIAC>("ZODIAC", Vec3(0, 3, 0));
    auto& body = SeaWorld::Body(boat);
    w.Throttle(1);
    // A single step, so that the falling boat is still clear of the water.
    w.Frames(1);
    // Only the speed along the bow is checked, since the fall gives the body a downward speed of
    // its own.
    EXPECT_NEAR(engine::Dot(body.velocity(), boat.transform().forward()), 0, 1e-3f) << "propeller in the air";
    EXPECT_EQ(boat.wetShare, 0);

    SeaWorld calm(StillSea());
    auto& afloat = calm.Launch<Aircraft_ZODIAC>("ZODIAC");
    calm.Seconds(2);
    EXPECT_GT(afloat.wetShare, 0.2f);
    calm.Throttle(1);
    calm.Seconds(20);
    EXPECT_GT(afloat.Velocita, 15) << "a fast boat";
    auto& b = SeaWorld::Body(afloat);
    // Forced to 20 m/s to give the bank a known size: full right rudder at that speed leans the
    // boat to -20°, negative being to the right.
    b.SetVelocity(afloat.transform().forward() * 20.0f);
    calm.hub->Rudder = 1;
    calm.Frames(1);
    EXPECT_NEAR(engine::DeltaAngle(0, afloat.goModel->transform().eulerAngles().z), -20, 1) << "banked 20° right";
    calm.Seconds(3);
    EXPECT_GT(engine::DeltaAngle(0, afloat.transform().eulerAngles().y), 10) << "turning to starboard";
}

TEST(Boat, OnlyAHitAbove15MetresASecondEndsTheLevel) {
    for (auto [speed, ends] : {std::pair{15.0f, false}, {15.01f, true}}) {
        SeaWorld w(StillSea());
        auto& boat = w.Launch<Aircraft_ZODIAC>("ZODIAC");
        engine::SceneObject& rock = w.rt.CreateObject("Rock");
        engine::Collision c;
        c.collider = &rock.AddComponent<engine::BoxCollider>();
        // The speed is written straight into the field and no frame runs before the hit, so the
        // handler judges exactly this value. The limit itself is still allowed: 15 passes and
        // 15.01 ends the level.
        boat.Velocita = speed;
        boat.OnCollisionEnter(c);
        EXPECT_EQ(w.Ended(), ends) << speed;
    }
}

TEST(Boat, TheWakeTrailFollowsTheSpeedInTheSeaOnly) {
    SeaWorld w(StillSea());
    auto& boat = w.Launch<Aircraft_ZODIAC>("ZODIAC");
    w.Frames(1);
    auto* trail = boat.sceneObject().GetComponentInChildren<AircraftBoatTrail>();
    ASSERT_NE(trail, nullptr);
    // The fixture has an "Ocean" object already, but without a collider. This one shares its name,
    // and the name is what the trail goes by.
    auto& sea = w.rt.CreateObject("Ocean").AddComponent<engine::BoxCollider>();
    auto& other = w.rt.CreateObject("Ocean_1").AddComponent<engine::BoxCollider>();
    auto* fast = trail->BoatTrail1->GetComponent<engine::ParticleSystem>();
    struct Case {
        float speed, mainMin, mainMax;
        // The burst minimum is 1.8 plus 0.9 for each m/s, and the maximum lies 5 above it: 10 m/s
        // gives 1.8 + 9 = 10.8 and 15.8. It stops growing at 20 m/s, so 25 m/s gives 1.8 + 18 =
        // 19.8. The second wake needs more than 10 m/s.
        bool fastWake;
    } cases[] = {{0, 1.8f, 6.8f, false}, {10, 10.8f, 15.8f, false}, {10.01f, 10.809f, 15.809f, true}, {25, 19.8f, 24.8f, true}};
    // Entered once and then only stayed in, as the physics would report a boat that changes speed
    // without leaving the water.
    trail->OnTriggerEnter(sea);
    for (const Case& c : cases) {
        boat.Velocita = c.speed;
        trail->OnTriggerStay(sea);
        EXPECT_NEAR(trail->mainBurst.min, c.mainMin, 1e-3f) << c.speed;
        EXPECT_NEAR(trail->mainBurst.max, c.mainMax, 1e-3f) << c.speed;
        EXPECT_EQ(fast->isPlaying(), c.fastWake) << c.speed;
    }
    trail->OnTriggerExit(sea);
    EXPECT_FALSE(trail->BoatTrail->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The trail is off after the exit, so this entry would be the one to start it again if a name
    // merely beginning with "Ocean" were enough.
    trail->OnTriggerEnter(other);
    EXPECT_FALSE(trail->BoatTrail->GetComponent<engine::ParticleSystem>()->isPlaying()) << "only \"Ocean\" itself";
}

TEST(WaterLanding, AVehicleAfloatAndStillHasLandedOnWater) {
    SeaWorld w(StillSea());
    Aircraft& jet = w.Spawn("HAR", Vec3(0, 0, 0), 0, 0, eGearState::UP, eAereoState::INMARE);
    w.level->ActiveAircraft = &jet;
    LevelStep_LandingWater step;
    w.level->CurrentStep = &step;
    jet.Body()->SetKinematic(true);  // afloat, held still
    w.Frames(2);
    // The step is updated by hand, as the fixture's level object is inactive. The two frames
    // before it let the jet be seen at rest.
    step.Update();
    EXPECT_EQ(jet.Stato, eAereoState::AMMARATO);
    EXPECT_TRUE(step.Accomplished);
}
