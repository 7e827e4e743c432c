// The shared telemetry: samples, climb rate and speed trend over the step time, the first sample,
// freezing, and the floating-origin shift.
#include <gtest/gtest.h>

#include "core/StateManager.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using engine::Vec3;

namespace {

// Calls SetAircraft from inside fixed steps, as the level's loop does.
class Sampler : public engine::Behaviour {
public:
    StateManager* telemetry = nullptr;
    Vec3 position{0};
    float speed = 0;
    bool on = true;
    void FixedUpdate() override {
        if (on) telemetry->SetAircraft(position, {1, 2, 3}, speed, position.y - 5, 3, 45, 0.25f, 7);
    }
};

struct TelemetryTest : ::testing::Test {
    engine::Runtime rt;
    StateManager* sm = nullptr;
    Sampler* sampler = nullptr;
    void SetUp() override {
        auto& obj = rt.CreateObject("StateManager");
        sm = &obj.AddComponent<StateManager>();
        sampler = &obj.AddComponent<Sampler>();
        sampler->telemetry = sm;
        rt.SetFixedDeltaTime(0.02f);
    }
};

TEST_F(TelemetryTest, BecomesTheActiveTelemetryWithItsDefaults) {
    EXPECT_EQ(StateManager::ActiveStateManager.get(), sm);
    EXPECT_EQ(sm->ControlMode, 0);
    EXPECT_FLOAT_EQ(sm->FuelLeft, 1);
    EXPECT_FLOAT_EQ(sm->lastSpeed, -999);
    EXPECT_FLOAT_EQ(sm->lastYPosition, -999);
    EXPECT_NEAR(sm->TargetSpeed / StateManager::meterToKnotDivision, 350, 0.01);
    EXPECT_NEAR(sm->TargetAlt / StateManager::meterToFeetDivision, 11500, 0.01);
    EXPECT_TRUE(sm->missionTargetSelected);
}

TEST_F(TelemetryTest, FirstSampleHasNoTrendsThenRatesAreOverTheStepTime) {
    sampler->position = {10, 100, 20};
    sampler->speed = 50;
    rt.Frame(0.02f);
    EXPECT_EQ(sm->AircraftPosition, Vec3(10, 100, 20));
    EXPECT_EQ(sm->lastAircraftPosition, Vec3(10, 100, 20));
    EXPECT_EQ(sm->AircraftEulerAngles, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(sm->VerticalSpeed, 0);
    EXPECT_FLOAT_EQ(sm->DeltaSpeed, 0);
    EXPECT_FLOAT_EQ(sm->Speed, 50);
    EXPECT_FLOAT_EQ(sm->Altitude, 95);
    EXPECT_EQ(sm->ILSState, 3);
    EXPECT_FLOAT_EQ(sm->Vertical, 45);
    EXPECT_FLOAT_EQ(sm->FuelLeft, 0.25f);
    EXPECT_FLOAT_EQ(sm->LevelTime, 7);

    sampler->position.y = 101;  // 1 m in 0.02 s
    sampler->speed = 52;        // 2 m/s in 0.02 s
    rt.Frame(0.02f);
    EXPECT_NEAR(sm->VerticalSpeed, 50, 1e-3);
    EXPECT_NEAR(sm->DeltaSpeed, 100, 1e-3);
}

TEST_F(TelemetryTest, WhileFrozenTheNextSampleDiffersFromTheHeightBeforeOverOneStep) {
    sampler->position = {0, 100, 0};
    rt.Frame(0.02f);
    sampler->on = false;  // paused: no copies
    sampler->position.y = 130;
    rt.Frames(50, 0.02f);
    EXPECT_FLOAT_EQ(sm->AircraftPosition.y, 100);
    sampler->on = true;
    rt.Frame(0.02f);
    EXPECT_NEAR(sm->VerticalSpeed, 30 / 0.02f, 1e-2);
}

TEST_F(TelemetryTest, ASampleOutsideAStepGivesNoInfiniteRates) {
    sampler->on = false;
    sm->SetAircraft({0, 10, 0}, {}, 10, 0, 0, 0, 1, 0);
    sm->SetAircraft({0, 20, 0}, {}, 20, 0, 0, 0, 1, 0);  // dt of the first frame: 0
    EXPECT_TRUE(std::isfinite(sm->VerticalSpeed));
    EXPECT_TRUE(std::isfinite(sm->DeltaSpeed));
}

TEST_F(TelemetryTest, AWorldShiftMovesTheStoredPositionsSoRatesSeeNoJump) {
    sampler->position = {1000, 200, -3000};
    rt.Frame(0.02f);
    const Vec3 shift{-2000, 0, 2000};
    sm->ShiftLastPosition(shift);
    EXPECT_EQ(sm->lastAircraftPosition, Vec3(-1000, 200, -1000));
    EXPECT_EQ(sm->AircraftPosition, Vec3(-1000, 200, -1000));
    // The vehicle was shifted by the same offset and climbs 0.5 m in the next step.
    sampler->position = Vec3(1000, 200.5f, -3000) + shift;
    rt.Frame(0.02f);
    EXPECT_NEAR(sm->VerticalSpeed, 25, 1e-2);
    // A shift with a height part moves the previous height too.
    sm->ShiftLastPosition({0, -100, 0});
    sampler->position.y -= 100;
    rt.Frame(0.02f);
    EXPECT_NEAR(sm->VerticalSpeed, 0, 1e-2);
}

}  // namespace
