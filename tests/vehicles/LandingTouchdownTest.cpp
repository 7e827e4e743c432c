// Scripted touchdowns under the physics: a gentle one in the runway's zone is a landing with
// its speeds given to the level, a hard one breaks the jet, a road surface alone still takes the
// landing, wheels keep the jet on the ground while frames tick, and radar volumes are no contact.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/vehicles/FlightFixture.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

struct Touchdown : ::testing::Test {
    FlightWorld w;
    SceneObject& airport = w.rt.CreateObject("LIBG");
    Level* level = nullptr;
    Aircraft* jet = nullptr;

    void SetUp() override {
        // A level that only receives the touchdown figures: its hooks never run.
        SceneObject& lo = w.rt.CreateObject("Level");
        lo.SetActive(false);
        level = &lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
    }
    void TearDown() override { Level::ActiveLevel.Reset(); }

    void RunwayWithZone() {
        w.Runway(0, 4000).transform().SetParent(&airport.transform());
        SceneObject& zone = airport.CreateChild("over_runway");
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(Vec3(80, 30, 4000));
        box.SetCenter(Vec3(0, 15, 1700));
    }
    // Gear down over the runway's start, the wheels about a metre up, sinking at sink m/s.
    Aircraft& Approach(float speed, float sink, float height = 3.0f) {
        jet = &w.Spawn("F35", Vec3(0, height, 0), 0, speed, eGearState::DOWN);
        level->ActiveAircraft = jet;
        w.Frames(1);  // the first frame starts the jet at its speed along the nose
        jet->Body()->SetVelocity(Vec3(0, -sink, speed));
        jet->lastPosition = jet->transform().position() - jet->Body()->velocity() * FlightWorld::kStep;
        w.Throttle(0.2f);
        return *jet;
    }
    // Frames until the state leaves flight, at most s seconds.
    void FlyUntilContact(float s = 3) {
        for (int i = 0; i < static_cast<int>(s / FlightWorld::kStep) && jet->Stato == eAereoState::INVOLO; ++i)
            w.Frames(1);
    }
};

}  // namespace

TEST_F(Touchdown, AGentleTouchdownInTheRunwayZoneIsALandingWithItsSpeeds) {
    RunwayWithZone();
    Aircraft& a = Approach(70, 1.5f);
    FlyUntilContact();
    EXPECT_EQ(a.Stato, eAereoState::ATTERRAGGIO);
    const float speed = a.Velocita, sink = std::fabs(a.Velocity.y);
    w.Frames(2);
    EXPECT_EQ(a.Stato, eAereoState::ATERRA);
    EXPECT_EQ(a.AtterratoIn, "LIBG");
    ASSERT_NE(a.AircraftOver.get(), nullptr);
    EXPECT_EQ(a.AircraftOver->name(), "over_runway");
    EXPECT_NEAR(level->LandingSpeed, speed, 2);
    EXPECT_NEAR(level->LandingVerticalSpeed, sink, 1.5f);
    EXPECT_GT(level->LandingSpeed, 60);
    EXPECT_LT(level->LandingVerticalSpeed, 5);

    // Rolling on: every frame the wheels report the runway, so the jet stays on the ground
    // well past the 0.3 s lift-off window.
    w.Seconds(3);
    EXPECT_EQ(a.Stato, eAereoState::ATERRA);
    EXPECT_GT(a.wheelTouches, 0);
    EXPECT_LT(a.transform().position().y, 3);
}

TEST_F(Touchdown, AHardTouchdownBreaksTheJet) {
    RunwayWithZone();
    Aircraft& a = Approach(70, 25, 6);  // the F35 takes 10 m/s of sink
    FlyUntilContact();
    EXPECT_EQ(a.Stato, eAereoState::ESPLOSO);
}

TEST_F(Touchdown, OnTheRoadSurfaceAloneTheLandingIsTaken) {
    w.Runway(0, 4000).transform().SetParent(&airport.transform());  // "street", no zone
    Aircraft& a = Approach(70, 1.5f);
    FlyUntilContact();
    EXPECT_EQ(a.Stato, eAereoState::ATTERRAGGIO);
    w.Frames(2);
    EXPECT_EQ(a.Stato, eAereoState::ATERRA);
    EXPECT_EQ(a.AtterratoIn, "LIBG");
    w.Seconds(1);
    EXPECT_EQ(a.Stato, eAereoState::ATERRA);
}

TEST_F(Touchdown, ARadarVolumeIsNoContact) {
    SceneObject& radar = w.rt.CreateObject("RadarCover");
    radar.SetTag("Radar");
    auto& box = radar.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(Vec3(2000, 2000, 2000));
    Aircraft& a = Approach(120, 0, 300);
    w.Seconds(1);
    EXPECT_EQ(a.Stato, eAereoState::INVOLO);
    EXPECT_TRUE(a.AircraftOverList.empty());
}

// After a gentle touchdown with the throttle closed and the airbrake out, the jets roll out to a
// stop without lifting off again.
TEST_F(Touchdown, AfterAGentleTouchdownTheJetsStayDownAndStop) {
    for (const char* id : {"HAR", "F35"}) {
        SCOPED_TRACE(id);
        TearDown();
        SetUp();
        RunwayWithZone();
        jet = &w.Spawn(id, Vec3(0, 3, 0), 0, 65, eGearState::DOWN);
        level->ActiveAircraft = jet;
        w.Frames(1);
        jet->Body()->SetVelocity(Vec3(0, -1, 65));
        jet->lastPosition = jet->transform().position() - jet->Body()->velocity() * FlightWorld::kStep;
        w.Throttle(0);
        w.hub->setAirbrake(1);
        FlyUntilContact();
        ASSERT_NE(jet->Stato, eAereoState::INVOLO) << "touched down";
        bool lifted = false;
        for (int i = 0; i < 40 * 50; ++i) {
            w.Frames(1);
            if (jet->Stato == eAereoState::INVOLO) {
                lifted = true;
                ADD_FAILURE() << "lifted off at " << i * FlightWorld::kStep << " s, " << jet->Velocita << " m/s, y "
                              << jet->transform().position().y;
                break;
            }
        }
        if (!lifted) {
            EXPECT_LT(engine::Magnitude(jet->Body()->velocity()), 2) << "stopped";
            EXPECT_EQ(jet->Stato, eAereoState::ATTERRATOBASE);
        }
    }
}
