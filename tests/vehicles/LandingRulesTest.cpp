// The landing rules for each surface and vehicle state, the landing zones the body's trigger
// keeps, and the contact triggers: judged on a jet from its template, touch by touch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "tests/vehicles/FlightFixture.h"
#include "vehicles/Collisione.h"
#include "vehicles/Pad.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

struct LandingRules : ::testing::Test {
    FlightWorld w;
    Aircraft* jet = nullptr;
    SceneObject* airport = nullptr;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        jet = &w.Spawn("F35", Vec3(0, 500, 0), 0, 100, eGearState::DOWN);
        // The airframe's default limits, so the cases read against known numbers.
        jet->MaxLandingSpeed = 200;
        jet->MaxTaxiSpeed = 100;
        jet->MaxCarrierLandingSpeed = 160;
        jet->MaxWaterLandingSpeed = 50;
        jet->MaxVerticalLandingSpeed = 20;
        airport = &w.rt.CreateObject("LIBG");
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // A named surface or zone under the airport object (the name its landing is recorded under).
    engine::Collider& Surface(const std::string& name, bool trigger = false, const std::string& tag = "") {
        SceneObject& o = airport->CreateChild(name);
        if (!tag.empty()) o.SetTag(tag);
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetTrigger(trigger);
        c.SetSize(Vec3(1));
        c.transform().SetPosition(Vec3(1000, 0, 1000));  // out of the jet's way
        return c;
    }
    void Set(eAereoState state, float speed, float sink = 0) {
        jet->Stato = state;
        jet->Velocita = speed;
        jet->Velocity = Vec3(0, -sink, speed);
    }
};

}  // namespace

TEST(SeaSurface, IsWaterEvenWithNothingBelowIt) {
    struct Case {
        const char* name;
        float speed, diveDegrees;
        eAereoState expected;
    };
    const Case cases[] = {
        {"fast: a crash at the surface", 120, 5, eAereoState::ESPLOSO},
        {"diving steeply: a crash", 40, 50, eAereoState::ESPLOSO},
        {"slow and shallow: a ditching", 20, 4, eAereoState::INMARE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::SetQuiet(true);
        FlightWorld world;  // open sea: no sea object, no terrain, no floor at all
        Aircraft& a = world.Spawn("HAR", Vec3(0, 3, 0), 0, c.speed);
        a.transform().SetEulerAngles(Vec3(c.diveDegrees, 0, 0));  // positive pitch is nose down
        a.MaxWaterLandingSpeed = 50;
        a.MaxVerticalLandingSpeed = 20;
        world.Throttle(0);
        float lowest = a.transform().position().y;
        for (int i = 0; i < 200 && a.Stato == eAereoState::INVOLO; ++i) {
            world.Frames(1);
            lowest = std::min(lowest, a.transform().position().y);
        }
        EXPECT_EQ(a.Stato, c.expected) << AereoStateName(a.Stato) << " at " << a.transform().position().y << " m";
        EXPECT_GT(lowest, -3.0f);  // judged at the surface, not deep below it
        engine::Log::SetQuiet(false);
    }
}

TEST_F(LandingRules, TouchdownsBySurfaceAndLimit) {
    struct Case {
        const char* surface;
        float speed, sink;
        eAereoState expected;
    };
    // Limits: runway 200, taxi 100, deck 160, water 50, sink 20 m/s.
    const Case cases[] = {
        {"over_runway", 200, 5, eAereoState::ATTERRAGGIO},   // at the limit: accepted
        {"over_runway", 200.1f, 5, eAereoState::ESPLOSO},    // just over: a crash
        {"street", 80, 20.1f, eAereoState::ESPLOSO},         // sinking too fast at any speed
        {"street", 80, 20, eAereoState::ATTERRAGGIO},
        {"over_street", 100.1f, 0, eAereoState::COLLISIONETERRA},  // too hard on a road: no explosion
        {"streettaxi", 60, 2, eAereoState::ATTERRAGGIO},
        {"over_stradaext", 60, 2, eAereoState::ATTERRAGGIO},
        {"over_ponte", 150, 3, eAereoState::APPONTAGGIO},
        {"ponte", 161, 3, eAereoState::ESPLOSO},
        {"over_Ocean", 50, 2, eAereoState::AMMARAGGIO},
        {"over_Ocean", 51, 2, eAereoState::ESPLOSO},
        {"Tower", 25, 0, eAereoState::INVOLO},  // an obstacle brushed slowly in flight: nothing
        {"Tower", 31, 0, eAereoState::ESPLOSO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.surface) + " at " + std::to_string(c.speed));
        SetUp();
        Set(eAereoState::INVOLO, c.speed, c.sink);
        jet->Atterraggio(&Surface(c.surface));
        EXPECT_EQ(jet->Stato, c.expected);
    }
}

TEST_F(LandingRules, WhereTheVehicleLanded) {
    Set(eAereoState::INVOLO, 80, 2);
    jet->Atterraggio(&Surface("over_runway"));
    EXPECT_EQ(jet->AtterratoIn, "LIBG");

    SetUp();
    SceneObject& road = w.rt.CreateObject("over_street");  // a zone with no parent: its own name
    auto& c = road.AddComponent<engine::BoxCollider>();
    Set(eAereoState::INVOLO, 50, 1);
    jet->Atterraggio(&c);
    EXPECT_EQ(jet->AtterratoIn, "over_street");

    // On the deck the vehicle rides with the ship.
    SetUp();
    Set(eAereoState::INVOLO, 70, 2);
    jet->Atterraggio(&Surface("ponte"));
    EXPECT_EQ(jet->transform().parent(), &airport->transform());
}

TEST_F(LandingRules, RollingAndStoppingOnTheGround) {
    struct Case {
        const char* zone;
        float speed;
        eAereoState expected;
        bool refuelled;
    };
    const Case cases[] = {
        {"over_runway", 1.5f, eAereoState::ATTERRATOBASE, true},
        {"over_runway", 150, eAereoState::ATERRA, false},  // no taxi limit on the runway
        {"over_street", 1.5f, eAereoState::ATTERRATOBASE, false},
        {"over_street", 50, eAereoState::ATERRA, false},
        {"over_street", 101, eAereoState::COLLISIONETERRA, false},
        {"over_stradahangar", 1, eAereoState::ATTERRATOHANGAR, true},
        {"stradahangar", 101, eAereoState::COLLISIONETERRA, false},
        {"Fence", 25, eAereoState::COLLISIONETERRA, false},  // an obstacle on the ground
        {"Fence", 31, eAereoState::ESPLOSO, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.speed));
        SetUp();
        jet->FuelLeft = 0.9f * jet->InitialFuel;
        Set(eAereoState::ATERRA, c.speed);
        const int touches = jet->wheelTouches;
        jet->Atterraggio(&Surface(c.zone));
        EXPECT_EQ(jet->Stato, c.expected);
        EXPECT_EQ(jet->FuelLeft == jet->InitialFuel, c.refuelled);
        if (std::string(c.zone) != "Fence") {
            EXPECT_EQ(jet->wheelTouches, touches + 1);
        }
    }
    // The tank above 90 %: a stop refuels nothing.
    SetUp();
    jet->FuelLeft = 0.95f * jet->InitialFuel;
    Set(eAereoState::ATERRA, 0);
    jet->Atterraggio(&Surface("over_runway"));
    EXPECT_EQ(jet->Stato, eAereoState::ATTERRATOBASE);
    EXPECT_FLOAT_EQ(jet->FuelLeft, 0.95f * jet->InitialFuel);
}

TEST_F(LandingRules, TouchingDownAndAfterACrash) {
    // While the touchdown is being taken, zones change nothing and surfaces count as touches.
    Set(eAereoState::ATTERRAGGIO, 150, 30);
    jet->Atterraggio(&Surface("over_runway"));
    jet->Atterraggio(&Surface("street"));
    EXPECT_EQ(jet->Stato, eAereoState::ATTERRAGGIO);
    EXPECT_EQ(jet->wheelTouches, 1);

    // After a crash nothing changes any more.
    Set(eAereoState::COLLISIONETERRA, 40);
    jet->Atterraggio(&Surface("Tree"));
    EXPECT_EQ(jet->Stato, eAereoState::COLLISIONETERRA);
}

TEST_F(LandingRules, RadarAndTrajectoryNeverCount) {
    for (const char* tag : {"Radar", "Trajectory"}) {
        SCOPED_TRACE(tag);
        SetUp();
        Set(eAereoState::INVOLO, 150);
        engine::Collider& marker = Surface("RadarVolume", true, tag);
        jet->Atterraggio(&marker);
        EXPECT_EQ(jet->Stato, eAereoState::INVOLO);
        SceneObject* contact = jet->sceneObject().FindChild("Collisione");
        ASSERT_NE(contact, nullptr);
        contact->GetComponent<Collisione>()->OnTriggerEnter(marker);
        EXPECT_EQ(jet->Stato, eAereoState::INVOLO);
    }
}

TEST_F(LandingRules, TheZoneThatGovernsAndTheOverriddenSurface) {
    Collisione& body = *jet->sceneObject().FindChild("Collisione")->GetComponent<Collisione>();
    engine::Collider& runway = Surface("over_runway", true);
    engine::Collider& hangar = Surface("over_stradahangar", true);
    engine::Collider& road = Surface("over_street", true);
    engine::Collider& sea = Surface("over_Ocean", true);

    body.OnTriggerEnter(sea);
    EXPECT_EQ(jet->AircraftOver.get(), nullptr);  // the sea zone never governs
    body.OnTriggerEnter(road);
    EXPECT_EQ(jet->AircraftOver.get(), &road);
    body.OnTriggerEnter(runway);
    EXPECT_EQ(jet->AircraftOver.get(), &runway);
    body.OnTriggerEnter(hangar);
    body.OnTriggerEnter(hangar);  // once only
    EXPECT_EQ(jet->AircraftOverList.size(), 4u);
    EXPECT_EQ(jet->AircraftOver.get(), &hangar);

    // The governing zone judges, whatever the wheel touched: rolling fast through the hangar
    // road on the runway's surface is a ground collision.
    Set(eAereoState::ATERRA, 120);
    jet->Atterraggio(&Surface("street"));
    EXPECT_EQ(jet->Stato, eAereoState::COLLISIONETERRA);

    SetUp();
    Collisione& again = *jet->sceneObject().FindChild("Collisione")->GetComponent<Collisione>();
    engine::Collider& r2 = Surface("over_runway", true);
    engine::Collider& h2 = Surface("over_stradahangar", true);
    again.OnTriggerEnter(r2);
    again.OnTriggerEnter(h2);
    again.OnTriggerExit(h2);
    EXPECT_EQ(jet->AircraftOver.get(), &r2);
    again.OnTriggerExit(h2);  // leaving twice is harmless
    again.OnTriggerExit(r2);
    EXPECT_EQ(jet->AircraftOver.get(), nullptr);
    EXPECT_TRUE(jet->AircraftOverList.empty());
}

TEST_F(LandingRules, ObstaclesTheBodyMeetsAndTheIgnoredNames) {
    Collisione& body = *jet->sceneObject().FindChild("Collisione")->GetComponent<Collisione>();
    // A containment test: parts of the listed text and the empty name are ignored as well.
    body.IgnoreColliders = "TankerBoom;Basket";
    for (const char* name : {"TankerBoom", "Tanker", "Basket", "m;B", ""}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        Set(eAereoState::INVOLO, 150);
        body.OnTriggerEnter(Surface(name));
        EXPECT_EQ(jet->Stato, eAereoState::INVOLO);
    }
    body.OnTriggerEnter(Surface("Tower"));
    EXPECT_EQ(jet->Stato, eAereoState::ESPLOSO);

    SetUp();
    Collisione& slow = *jet->sceneObject().FindChild("Collisione")->GetComponent<Collisione>();
    Set(eAereoState::ATERRA, 20);
    slow.OnTriggerEnter(Surface("Hangar"));
    EXPECT_EQ(jet->Stato, eAereoState::COLLISIONETERRA);

    // Not while the game is not being played.
    SetUp();
    Master::SetGameState(eGameState::INTRO);
    Set(eAereoState::INVOLO, 150);
    jet->sceneObject().FindChild("Collisione")->GetComponent<Collisione>()->OnTriggerEnter(Surface("Tower"));
    EXPECT_EQ(jet->Stato, eAereoState::INVOLO);
    Master::SetGameState(eGameState::PLAYING);
}

TEST_F(LandingRules, ContactTriggersReportSurfacesOnly) {
    Pad& pad = jet->sceneObject().CreateChild("Skid").AddComponent<Pad>();
    Set(eAereoState::INVOLO, 40, 2);
    pad.OnTriggerEnter(Surface("Ocean"));
    pad.OnTriggerEnter(Surface("over_runway", true));
    EXPECT_EQ(jet->Stato, eAereoState::INVOLO);
    pad.OnTriggerStay(Surface("street"));
    EXPECT_EQ(jet->Stato, eAereoState::ATTERRAGGIO);

    // The zone over open water is where a water landing is decided; afloat it is no obstacle.
    SetUp();
    Pad& skid = jet->sceneObject().CreateChild("Skid").AddComponent<Pad>();
    Set(eAereoState::INVOLO, 40, 2);
    skid.OnTriggerEnter(Surface("over_Ocean", true));
    EXPECT_EQ(jet->Stato, eAereoState::AMMARAGGIO);
    jet->Stato = eAereoState::INMARE;
    skid.OnTriggerStay(Surface("over_Ocean", true));
    EXPECT_EQ(jet->Stato, eAereoState::INMARE);

    SetUp();
    Pad& late = jet->sceneObject().CreateChild("Skid").AddComponent<Pad>();
    Master::SetGameState(eGameState::GAMEOVER);
    Set(eAereoState::INVOLO, 40, 2);
    late.OnTriggerEnter(Surface("street"));
    EXPECT_EQ(jet->Stato, eAereoState::INVOLO);
    Master::SetGameState(eGameState::PLAYING);
}
