// Scripted flights on the fixed step: take-off run, level flight at a throttle, stall warning, fuel
// exhaustion, the intro hold, the load-factor guard, floating-origin shifts and replay frames.
#include <gtest/gtest.h>

#include <cmath>

#include "FlightFixture.h"
#include "engine/Time.h"
#include "vehicles/ObjectFrameAircraft.h"

using engine::Vec3;

namespace {

TEST(FlightModel, TakeOffRunRotatesLiftsOffAndClimbsOut) {
    FlightWorld w;
    w.Runway(0, 4000);
    Aircraft& har = w.Spawn("HAR", Vec3(0, 1.75f, 0), 0, 0, eGearState::DOWN, eAereoState::ATERRA);
    w.Throttle(1);
    w.Frames(1);

    // The roll: on the wheels, speeding up along the runway, not yet flying.
    float liftOffSpeed = 0;
    for (int i = 0; i < 60 * 50 && liftOffSpeed == 0; ++i) {
        if (har.Velocita > 1.45f * har.StallSpeed) w.Stick(0, -0.6f);  // rotate
        w.Frames(1);
        if (har.transform().position().y > 8) liftOffSpeed = har.Velocita;
    }
    ASSERT_GT(liftOffSpeed, 0) << "never left the ground; speed " << har.Velocita;
    EXPECT_GT(liftOffSpeed, 1.3f * har.StallSpeed);
    EXPECT_LT(har.transform().position().z, 3700) << "lifted off within the runway";
    EXPECT_EQ(har.Stato, eAereoState::INVOLO);

    // Climb-out: gear up, a gentle climb, speed still building.
    har.SetLandingGearUp();
    w.Stick(0, -0.15f);
    w.Seconds(6);
    EXPECT_EQ(har.LandingGearState, eGearState::UP);
    w.Stick(0, 0);
    w.Seconds(20);
    EXPECT_GT(har.transform().position().y, 150);
    EXPECT_GT(har.Velocita, liftOffSpeed);
    EXPECT_FALSE(har.Stallo);
    EXPECT_LT(har.FuelLeft, har.InitialFuel);
}

TEST(FlightModel, LevelFlightSettlesAtTheSpeedTheThrottleHolds) {
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 3000, 0), 0, 200);
    w.Throttle(0.6f);
    w.Seconds(90);
    const float v1 = har.Velocita;
    const float h1 = har.transform().position().y;
    w.Seconds(20);
    // Thrust against the forward drag: T = 3 · drag.z · V² with the thrust at this height.
    const float thrust = 0.6f * har.MaxPower * har.ThrustAltitudeFactor();
    const float expected = std::sqrt(thrust / (har.CoefficienteAerodinamica * har.drag.z));
    EXPECT_NEAR(har.Velocita, expected, 0.05f * expected);
    EXPECT_NEAR(har.Velocita, v1, 2) << "settled";
    EXPECT_NEAR(har.transform().position().y, h1, 60) << "the centred stick holds the height";
    EXPECT_NEAR(engine::DeltaAngle(0, HeadingOf(har)), 0, 2);
    EXPECT_FALSE(har.Stallo);

    // More throttle, more speed.
    w.Throttle(1);
    w.Seconds(60);
    EXPECT_GT(har.Velocita, v1 + 20);
}

TEST(FlightModel, StallWarningBelowStallSpeedAtHeightAfterFourSeconds) {
    FlightWorld w;
    Aircraft& f35 = w.Spawn("F35", Vec3(0, 2000, 0), 0, 0.9f * 60);
    w.Throttle(0);
    auto* alarm = f35.aircraftAudio->AlarmSoundSource.get();
    w.Seconds(2);
    EXPECT_FALSE(f35.Stallo) << "no warning in the first 4 s of the scene";
    EXPECT_FALSE(alarm->isPlaying());
    w.Seconds(3);
    EXPECT_TRUE(f35.Stallo);
    EXPECT_TRUE(alarm->isPlaying());
    // Nose down and full power: the warning clears above 1.05 times the stall speed.
    w.Throttle(1);
    w.Stick(0, 1);
    for (int i = 0; i < 30 * 50 && f35.Stallo; ++i) w.Frames(1);
    EXPECT_FALSE(f35.Stallo);
    EXPECT_GT(f35.Velocita, 1.05f * f35.StallSpeed);
    EXPECT_FALSE(alarm->isPlaying());
}

TEST(FlightModel, FuelRunsOutStopsTheEngineAndTheThrust) {
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 3000, 0), 0, 200);
    har.FuelBurnFactor = 30;
    w.Throttle(1);
    w.Frames(1);
    har.aircraftAudio->EngineSoundSource->Play();
    har.FuelLeft = 0.5f;
    w.Frames(1);
    EXPECT_NEAR(har.FuelLeft, -0.1f, 1e-4);
    EXPECT_TRUE(har.aircraftAudio->EngineSoundSource->isPlaying());
    w.Frames(1);
    EXPECT_EQ(har.FuelLeft, 0);
    EXPECT_FALSE(har.aircraftAudio->EngineSoundSource->isPlaying());
    EXPECT_EQ(har.Potenza, 0);
    EXPECT_EQ(har.EnginePower, 0);
    EXPECT_FLOAT_EQ(har.m_Rigidbody->mass(), har.EmptyWeight);
    const float v = har.Velocita;
    w.Seconds(10);
    EXPECT_LT(har.Velocita, v - 10) << "gliding without thrust";
    EXPECT_EQ(har.FuelLeft, 0);
}

TEST(FlightModel, IntroHoldFliesStraightOnWithoutFuelOrGearTimer) {
    FlightWorld w;
    Master::SetGameState(eGameState::INTRO);
    Aircraft& f35 = w.Spawn("F35", Vec3(0, 1000, 0), 90, 200);
    f35.SetLandingGearDown();
    const float fuel = f35.FuelLeft;
    w.Throttle(1);
    for (int i = 0; i < 100; ++i) {
        w.Frames(1);
        EXPECT_NEAR(engine::Distance(f35.m_Rigidbody->velocity(), f35.transform().forward() * 200.0f), 0, 0.5f);
    }
    EXPECT_EQ(f35.FuelLeft, fuel);
    EXPECT_FLOAT_EQ(f35.timeGearLeft, AircraftBase::kGearTransitionTime);
    EXPECT_EQ(f35.LandingGearState, eGearState::TODOWN);
    EXPECT_NEAR(f35.transform().position().x, 400, 5);
}

TEST(FlightModel, LoadFactorGuardAndJumpsThatShowNoSpeed) {
    EXPECT_EQ(Aircraft::LoadFactor(20.5f * Aircraft::kGravity), 0);
    EXPECT_NEAR(Aircraft::LoadFactor(19.9f * Aircraft::kGravity), 19.9f, 1e-4);
    EXPECT_NEAR(Aircraft::LoadFactor(-19.9f * Aircraft::kGravity), -19.9f, 1e-4);
    EXPECT_EQ(Aircraft::LoadFactor(-20.5f * Aircraft::kGravity), 0);

    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 200);
    w.Throttle(0.7f);
    w.Seconds(3);
    // A direct move is a jump: its huge acceleration reads as no load at all.
    har.transform().SetPosition(har.transform().position() + Vec3(0, 400, 0));
    w.Frames(1);
    EXPECT_EQ(har.g, 0);
    w.Seconds(3);

    // SetPosition puts the last position at the new point: the jump reads as no speed for one
    // step, never as 250 km/s, and the flight speed is back the step after.
    const float v = har.Velocita;
    har.SetPosition(har.transform().position() + Vec3(0, 0, 5000));
    w.Frames(1);
    EXPECT_EQ(har.Velocita, 0);
    w.Frames(1);
    EXPECT_NEAR(har.Velocita, v, 5);
    // A world shift moves the last position along with the vehicle: the speed does not even dip.
    const Vec3 shift(-2000, 0, -2000);
    har.transform().SetPosition(har.transform().position() + shift);
    har.ShiftOrigin(shift);
    w.Frames(1);
    EXPECT_NEAR(har.Velocita, v, 5);
    EXPECT_LT(std::fabs(har.g), 3);
}

TEST(FlightModel, ReplayFramesRoundTripAndBoundTheirDivisor) {
    FlightWorld w;
    Aircraft& f35 = w.Spawn("F35", Vec3(0, 1000, 0), 0, 200);
    w.Throttle(0.95f);
    w.Frames(2);
    f35.SetLandingGearDown();
    f35.SetFlaps(25);
    f35.SetSmoke(true);
    f35.PlaySkid(true);
    auto frame = f35.RecordReplayFrame();
    auto* fa = dynamic_cast<ObjectFrameAircraft*>(frame.get());
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(fa->Events, "skid");
    EXPECT_TRUE(f35.PendingReplayEvents.empty());
    EXPECT_FLOAT_EQ(fa->Potenza, 0.95f) << "the hub's command, not the applied throttle";
    EXPECT_EQ(fa->GearState, eGearState::TODOWN);
    EXPECT_EQ(fa->Flaps, 25);
    EXPECT_TRUE(fa->Smoke);

    Master::SetReplay(true);
    f35.InitReplay(*fa);
    EXPECT_TRUE(f35.m_Rigidbody->isKinematic());
    EXPECT_EQ(f35.LandingGearState, eGearState::DOWN);
    // Two frames applied in the same instant of real time: the speed stays finite.
    ObjectFrameAircraft next = *fa;
    next.Events.clear();
    next.Position += Vec3(0, 0, 4);
    f35.SetReplayFrame(next);
    next.Position += Vec3(0, 0, 4);
    f35.SetReplayFrame(next);
    EXPECT_TRUE(std::isfinite(f35.Velocita));
    EXPECT_LE(f35.Velocita, 4 / Aircraft::kMinReplayInterval + 1);
    EXPECT_NEAR(f35.transform().position().z, fa->Position.z + 8, 1e-3);

    // An exploded frame crashes the replayed vehicle once.
    next.StatoAereo = eAereoState::ESPLOSO;
    f35.SetReplayFrame(next);
    EXPECT_EQ(f35.Stato, eAereoState::ESPLOSO);
    EXPECT_TRUE(f35.goModelDestroyed->activeSelf());
    Master::SetReplay(false);
}

}  // namespace
