// A simulated minute of the HAR from the default airport's runway: take-off run, lift-off, gear
// up and climb, with speed, height and state checked along the way.
#include <gtest/gtest.h>

#include <cmath>

#include "FlightFixture.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"

using engine::Vec3;

namespace {

// The default airport's runway heading and length (m), from the shipped world data.
std::pair<float, float> DefaultRunway() {
    const std::string saved = engine::Resources::Root();
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    float heading = 0, length = 2500;
    for (const auto& a : TW_Main::LoadAirports())
        if (a && a->Ident == TW_Main::DefaultAirport) {
            heading = a->Orientation;
            if (a->Lenght > 0) length = a->Lenght * 0.3048f;
        }
    engine::Resources::SetRoot(saved);
    return {heading, length};
}

TEST(HarrierRunway, OneMinuteFromTheDefaultAirportsRunway) {
    const auto [heading, length] = DefaultRunway();
    ASSERT_GT(length, 1500) << TW_Main::DefaultAirport;
    engine::Random::Global().Seed(20);  // the same run whatever the tests before drew
    FlightWorld w;
    w.Runway(heading, length);
    Aircraft& har = w.Spawn("HAR", Vec3(0, 1.75f, 0), heading, 0, eGearState::DOWN, eAereoState::ATERRA);
    w.Throttle(1);
    w.hub->setFlaps(32.5f);  // full take-off flap: the clean wing would need a longer runway
    const Vec3 start = har.transform().position();

    bool airborne = false, gearUp = false;
    float liftOffAt = 0;
    for (int i = 1; i <= 60 * 50; ++i) {
        const float t = i * FlightWorld::kStep;
        const float height = har.transform().position().y;
        if (!airborne && har.Velocita > 1.45f * har.StallSpeed) w.Stick(0, -0.6f);
        if (!airborne && height > 8) {
            airborne = true;
            liftOffAt = t;
            w.Stick(0, -0.15f);
        }
        if (airborne && !gearUp && height > 30) {
            har.SetLandingGearUp();
            gearUp = true;
        }
        if (airborne && t > liftOffAt + 8) w.Stick(0, 0);
        w.Frames(1);

        ASSERT_NE(har.Stato, eAereoState::ESPLOSO) << "t=" << t;
        ASSERT_NE(har.Stato, eAereoState::COLLISIONETERRA) << "t=" << t;
        if (i == 5 * 50) {
            // Rolling: speeding up along the runway's heading, still on the wheels.
            EXPECT_GT(har.Velocita, 15) << "t=5";
            EXPECT_LT(har.transform().position().y, 3) << "t=5";
            EXPECT_NEAR(engine::DeltaAngle(heading, HeadingOf(har)), 0, 3);
        }
        if (i == 30 * 50) {
            EXPECT_TRUE(airborne) << "off the ground within 30 s";
            EXPECT_EQ(har.Stato, eAereoState::INVOLO);
        }
    }
    ASSERT_TRUE(airborne);
    const Vec3 roll = har.transform().position() - start;
    EXPECT_GT(liftOffAt, 8) << "a real take-off run";
    EXPECT_EQ(har.LandingGearState, eGearState::UP);
    EXPECT_GT(har.transform().position().y, 300) << "climbed out";
    EXPECT_GT(har.Altitude, 300) << "the height ray has nothing to hit but the runway far behind";
    EXPECT_GT(har.Velocita, 120);
    EXPECT_LT(har.Velocita, 1.1f * har.MaxSpeed) << "about Mach 1 at full throttle low down";
    EXPECT_FALSE(har.Stallo);
    EXPECT_GT(engine::Magnitude(Vec3(roll.x, 0, roll.z)), 5000) << "a minute of flight covers kilometres";
    EXPECT_LT(har.FuelLeft, har.InitialFuel);
    EXPECT_GT(har.FuelLeft, 0);
}

}  // namespace
