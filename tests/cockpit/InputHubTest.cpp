// The input hub: tilt into stick commands, calibration, and commands without a level.
#include "cockpit/CockpitFixture.h"

#include "core/eGameState.h"

using engine::Input;
using engine::Vec3;

namespace {
// The accelerometer of a device held at the pitch (degrees) and sideways acceleration.
Vec3 Held(float pitchDegrees, float side = 0) {
    // Gravity as a tilted device would report it, in units of g. The sideways part is added
    // without shortening the rest, so a case may go beyond 1 g, as the one with -1.2 does.
    const float p = pitchDegrees / InputManager::kRadToDeg;
    return Vec3(side, std::sin(p), -std::cos(p));
}
}  // namespace

class InputHubTest : public CockpitFixture {};

// Pitch is the angle from the calibrated offset times 0.8, 1 or 1.2 for sensitivity 0, 0.5 and 1.
// RealYaw is -90 times the sideways part: -1.2 gives 108. Yaw scales that by 1, 1.2 or 1.4, hence
// 129.6, while YawNoSens leaves the sensitivity out and stops at 89.
TEST_F(InputHubTest, TiltBecomesStickCommandsAtTheSensitivity) {
    Master::SetGameState(eGameState::PLAYING);
    struct Case {
        float sensitivity, offset, pitch, side;
        float Pitch, RealYaw, Yaw, YawNoSens;
    } cases[] = {
        {0.5f, -55, -55, 0, 0, 0, 0, 0},
        {0.5f, -55, -25, 0, 30, 0, 0, 0},
        {0.5f, -55, -55, -1.2f, 0, 108, 129.6f, 89},
        {0.0f, -55, -45, 0.5f, 8, -45, -45, -45},
        {1.0f, -55, -45, -0.5f, 12, 45, 63, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sensitivity);
        Master::SetSensitivity(c.sensitivity);
        hub->OffsetPitch = c.offset;
        Input::SetAcceleration(Held(c.pitch, c.side));
        Seconds(0.02f);
        EXPECT_NEAR(hub->Pitch, c.Pitch, 1e-3);
        EXPECT_NEAR(hub->RealYaw, c.RealYaw, 1e-3);
        EXPECT_NEAR(hub->Yaw, c.Yaw, 1e-3);
        EXPECT_NEAR(hub->YawNoSens, c.YawNoSens, 1e-3);
        EXPECT_EQ(hub->PitchYaw, Vec3(hub->Pitch, 0, hub->Yaw));
    }
}

// Sideways 0.3 would give a yaw of -27 if the paused hub still listened, so the zero proves it
// holds. Calibration takes the device's present -10° and not the held pitch, and also saves it.
TEST_F(InputHubTest, PausedTiltHoldsButCalibrationStillReadsTheDevice) {
    Master::SetGameState(eGameState::PLAYING);
    Input::SetAcceleration(Held(-40));
    Seconds(0.02f);
    const float pitch = hub->Pitch;
    Master::SetPaused(true);
    Input::SetAcceleration(Held(-10, 0.3f));
    Seconds(0.1f);
    EXPECT_EQ(hub->Pitch, pitch);
    EXPECT_EQ(hub->RealYaw, 0);
    hub->SetCalibration();
    EXPECT_NEAR(hub->OffsetPitch, -10, 1e-3);
    EXPECT_NEAR(engine::Prefs::GetFloat("OffsetPitch", 0), -10, 1e-3);
}

TEST_F(InputHubTest, WithoutALevelCommandsOnlyStoreTheirValues) {
    hub->setAirbrake(0.7f);
    hub->setPotenza(0.05f);  // Easy mode, but no vehicle: no automatic airbrake
    hub->setZoom(1);
    hub->setPanAngle({0.5f, -0.5f});
    // Runs before the checks, so zoom and pan must also come through a view reset unchanged here.
    hub->ResetView(false);
    EXPECT_FLOAT_EQ(hub->Airbrake, 0.7f);
    EXPECT_FLOAT_EQ(hub->Potenza, 0.05f);
    EXPECT_FLOAT_EQ(hub->Zoom, 1);
    EXPECT_EQ(hub->PanAngle, engine::Vec2(0.5f, -0.5f));
}

// The first frame covers 0.02 of the 40° gap, which is 0.8°. The gap falls below one degree after
// about 3.7 s, where the value jumps to the target and the setting flag clears.
TEST_F(InputHubTest, GradualFlapsCloseAFractionOfTheGapAndSnapWithinOneDegree) {
    Master::SetGameState(eGameState::PLAYING);
    hub->SetFlapTo(40);
    Seconds(0.02f);
    EXPECT_NEAR(hub->Flaps, 40 * 0.02f, 1e-4);
    Seconds(8);
    EXPECT_EQ(hub->Flaps, 40);
    EXPECT_FALSE(hub->flapSetting);
}

// The inactive lid is a direct child and would be met first, so finding the deeper one shows it
// was skipped. The starting object itself can match, and no match gives null.
TEST_F(InputHubTest, FindGOSkipsInactiveObjects) {
    engine::SceneObject& box = rt.CreateObject("Box");
    engine::SceneObject& hidden = box.CreateChild("Lid");
    hidden.SetActive(false);
    engine::SceneObject& inner = box.CreateChild("Inner").CreateChild("Lid");
    EXPECT_EQ(InputManager::FindGO(&box, "Box"), &box);
    EXPECT_EQ(InputManager::FindGO(&box, "Lid"), &inner);
    EXPECT_EQ(InputManager::FindGO(&box, "None"), nullptr);
}
