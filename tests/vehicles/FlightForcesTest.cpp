// The force steps' laws (speed factors, thrust with height, lift, slow-flight push, auto-level,
// tilt input), the heading autopilot through a turn and its gravity flag, wind drift.
#include <gtest/gtest.h>

#include <cmath>

#include "FlightFixture.h"
#include "core/Level.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"

using engine::Vec3;

namespace {

// One jet high in the air, stepped once before each test. StallSpeed is pinned to 100 so that
// speeds in the tests read as percentages of it.
struct Forces : ::testing::Test {
    FlightWorld w;
    Aircraft* a = nullptr;
    void SetUp() override {
        a = &w.Spawn("HAR", Vec3(0, 3000, 0), 0, 200);
        a->StallSpeed = 100;
        w.Frames(1);
    }
};

TEST_F(Forces, SpeedFactorsBlendFromRestToFullFlight) {
    struct Case {
        float v, fromStall, fromZero;
    };
    // The from-zero figures fit (v / 150) squared, capped at 1: 75 gives 0.25 and 100 gives 0.444.
    // The from-stall figures fit ((v - 90) / 90) cubed, so 150 gives (2/3) cubed, 0.2963. Just
    // below the stall speed that factor is cut to 0, which is why 99.99 and 100 are both listed.
    for (Case c : {Case{99.99f, 0, 0.444f}, Case{100, 0.002f, 0.444f}, Case{180, 1, 1}, Case{150, 0.2963f, 1},
                   Case{75, 0, 0.25f}, Case{0, 0, 0}}) {
        // The factors are computed directly from this speed; a frame in between could change it.
        a->Velocita = c.v;
        a->CalculateSpeedFactors();
        EXPECT_NEAR(a->ForwardSpeedFromStallFactor, c.fromStall, 1e-3) << c.v;
        EXPECT_NEAR(a->ForwardSpeedFromZeroFactor, c.fromZero, 1e-3) << c.v;
    }
}

TEST_F(Forces, ThrustFactorRisesToTheKneeThenFallsWithoutBound) {
    // Up to 10000 the values follow 0.8 + 0.2 * alt / 10000. Above it they follow 1 - (alt -
    // 10000) / 6000, which crosses zero at 16000 and is not clamped: 17000 gives -1/6.
    for (auto [alt, f] : {std::pair{0.0f, 0.8f}, {5000.0f, 0.9f}, {10000.0f, 1.0f}, {13000.0f, 0.5f}, {17000.0f, -1.0f / 6}}) {
        a->Altitude = alt;
        EXPECT_NEAR(a->ThrustAltitudeFactor(), f, 1e-4) << alt;
    }
}

TEST_F(Forces, LiftAndSlowFlightPush) {
    // Lift at 0.7 Vs is an eighth of the weight; the slow push is 1700 / |v| against the motion
    // above 10 m/s and fades with the stall factor.
    auto& body = *a->m_Rigidbody;
    // Runs the steps in order for one speed and splits the result. Engine power and air brakes are
    // zeroed to keep them out of the sums. The drag step starts m_Forces afresh and the linear
    // step adds to it, so the difference is the linear part alone.
    auto forcesAt = [&](float speed) {
        a->Velocita = speed;
        body.SetVelocity(Vec3(0, 0, speed));
        a->EnginePower = 0;
        a->AirBrakes = 0;
        a->CalculateSpeedFactors();
        a->CalculateDrag();
        const Vec3 drag = a->m_Forces;
        a->CalculateLinearForces();
        return std::pair{drag, a->m_Forces - drag};
    };
    auto [drag10, lift70] = forcesAt(70);
    EXPECT_NEAR(lift70.y, body.mass() * 9.81f / 8, 5);
    auto [drag11, lift11] = forcesAt(11);
    const float e = a->drag.z * a->CoefficienteAerodinamica;
    // At 11 m/s the square law gives e * 121 and the push adds 1700 / 11, about 154.5. At exactly
    // 10 only e * 100 remains, so the limit itself is excluded.
    EXPECT_NEAR(drag11.z, -e * 121 - 1700.0f / 11, 1e-2);
    auto [drag10b, lift10] = forcesAt(10);
    EXPECT_NEAR(drag10b.z, -e * 100, 1e-2) << "no push at 10 m/s";
    w.Frames(1);
}

TEST_F(Forces, CentredStickLevelsAndSmallDeflectionsAreReplaced) {
    a->RollAngle = 0.5f;
    a->PitchAngle = -0.2f;
    a->RollInput = 0.04f;
    a->PitchInput = 0.05f;
    a->AutoLevel();
    // A roll input of 0.04 counts as centred and is overwritten with a correction against the
    // bank. Pitch at 0.05 passes through unchanged, although the nose is not level.
    EXPECT_NEAR(a->RollInput, -0.5f * a->m_AutoRollLevel, 1e-6);
    EXPECT_FLOAT_EQ(a->PitchInput, 0.05f);
}

TEST(FlightInput, SidewaysTiltNeverReversesPitch) {
    FlightWorld w(false);  // tilt mode
    Aircraft& a = w.Spawn("HAR", Vec3(0, 3000, 0), 0, 200);
    w.Frames(1);
    const float s = Master::Sensitivity();
    // Sideways tilt that gives a roll axis of one; it shrinks as sensitivity grows. With s at 0.5,
    // d is 70, and a tilt of 35 gives AsseH -0.5 and AsseV 30 * 0.5 / 60 = 0.25.
    const float d = 90 - 40 * s;
    // The last two tilts lie beyond d, where an unclamped 1 - z / d would turn negative and
    // reverse the pitch.
    for (float z : {0.0f, 0.5f * d, d, 1.5f * d, 3 * d}) {
        w.hub->PitchYaw = Vec3(30, 0, z);
        a.SetInputs();
        EXPECT_GE(a.AsseV, 0) << "sideways tilt " << z;
        EXPECT_NEAR(a.AsseV, 30 * std::max(0.0f, 1 - z / d) / (90 - 60 * s), 1e-5) << z;
        EXPECT_NEAR(a.AsseH, -z / d, 1e-5);
        // AsseH itself is not limited and reaches -3 at the largest tilt, but the roll input must
        // stay within -1.
        EXPECT_GE(a.RollInput, -1);
    }
}

TEST(Autopilot, HoldsTheHeadingThroughATurnAndTheHeight) {
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 220);
    w.Throttle(0.7f);
    w.Seconds(2);
    har.SetAutoPilot(true);
    ASSERT_TRUE(har.AutoPilot);
    // The height to hold is read back once the autopilot is on, since the jet has flown for two
    // seconds since its spawn at 2000.
    const float height = har.m_AltitudeAutoPilot;
    EXPECT_FALSE(har.m_Rigidbody->useGravity());
    har.m_HeadingAutoPilot = 90;
    float maxBank = 0;
    // 90 seconds at 50 steps each, taken singly so that the steepest bank is caught even though
    // the wings are level again at the end.
    for (int i = 0; i < 90 * 50; ++i) {
        w.Frames(1);
        // Euler angles wrap at 360, so DeltaAngle turns a roll of 350 into a bank of 10.
        maxBank = std::max(maxBank, std::fabs(engine::DeltaAngle(0, har.transform().eulerAngles().z)));
    }
    EXPECT_NEAR(engine::DeltaAngle(90, HeadingOf(har)), 0, 3) << "heading " << HeadingOf(har);
    // The height is held loosely: lift without gravity lifts it a little in the turn and after.
    EXPECT_NEAR(har.transform().position().y, height, 300);
    EXPECT_GT(maxBank, 5) << "it banked into the turn";
    // A new reference after the turn: the climb during it may be large, but the following 20
    // seconds get a much tighter limit.
    const float y = har.transform().position().y;
    w.Seconds(20);
    EXPECT_NEAR(engine::DeltaAngle(90, HeadingOf(har)), 0, 3) << "and holds it";
    EXPECT_NEAR(har.transform().position().y, y, 20) << "level after the turn";
    EXPECT_TRUE(har.AutoPilot);
}

TEST(Autopilot, SecondSwitchOnKeepsTheGravityFlagAndRefusalsChangeNothing) {
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 220);
    w.Frames(1);
    har.SetAutoPilot(true);
    // Gravity is already off here. If this call stored that as the setting to restore, switching
    // off would leave the jet without gravity.
    har.SetAutoPilot(true);
    har.SetAutoPilot(false);
    EXPECT_TRUE(har.m_Rigidbody->useGravity()) << "gravity back after on, on, off";
    EXPECT_FALSE(har.AutoPilot);

    // Stall, a Vertical of 30 and being on the ground are tried in turn. Each is cleared before
    // the next, so every refusal has a single cause.
    har.Stallo = true;
    har.SetAutoPilot(true);
    EXPECT_FALSE(har.AutoPilot);
    har.Stallo = false;
    har.Vertical = 30;
    har.SetAutoPilot(true);
    EXPECT_FALSE(har.AutoPilot);
    har.Vertical = 0;
    har.Stato = eAereoState::ATERRA;
    har.SetAutoPilot(true);
    EXPECT_FALSE(har.AutoPilot);
    EXPECT_TRUE(har.m_Rigidbody->useGravity());
}

TEST(Autopilot, HandsBackBelowTheStallSpeed) {
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 200);
    w.Throttle(0);
    w.Frames(1);
    har.SetAutoPilot(true);
    ASSERT_TRUE(har.AutoPilot);
    har.AirBrake = 1;
    // Stops on the first frame without autopilot, so the speed checked below is the one at
    // handover. The limit of 120 seconds turns a jet that never slows into a failed check instead
    // of an endless loop.
    for (int i = 0; i < 120 * 50 && har.AutoPilot; ++i) w.Frames(1);
    EXPECT_FALSE(har.AutoPilot);
    EXPECT_LT(har.Velocita, har.StallSpeed);
    EXPECT_TRUE(har.m_Rigidbody->useGravity());
}

// The in-level page's map switches the autopilot on; when the autopilot gives up below the
// stall speed the map closes with it, and a map that was shut stays shut.
TEST(Autopilot, GivingUpClosesTheInLevelMapOnlyWhenItIsOpen) {
    for (bool openedByMap : {true, false}) {
        SCOPED_TRACE(openedByMap ? "opened by the map" : "opened by a cinematic");
        FlightWorld w;
        Aircraft& har = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 200);
        engine::SceneObject& lo = w.rt.CreateObject("Level");
        // Deactivated first, so the Level component is added to an inactive object.
        lo.SetActive(false);
        Level& level = lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(&level);
        level.ActiveAircraft.Reset(&har);
        auto& pages = w.rt.CreateObject("Menu").AddComponent<MenuMaster>();
        MenuMaster::instance.Reset(&pages);
        auto& page = pages.sceneObject().CreateChild("InGame").AddComponent<MenuViewInGame>();
        pages.ActiveMenuView.Reset(&page);
        w.Throttle(0);
        w.Frames(1);
        // Both routes engage the autopilot, but only the page also sets MapMode.
        if (openedByMap)
            page.Map();
        else
            har.SetAutoPilot(true);
        ASSERT_TRUE(har.AutoPilot);
        EXPECT_EQ(level.MapMode, openedByMap);
        har.AirBrake = 1;
        for (int i = 0; i < 120 * 50 && har.AutoPilot; ++i) w.Frames(1);
        EXPECT_FALSE(har.AutoPilot);
        // Expected in both passes: closed by the handover in one, never opened in the other.
        EXPECT_FALSE(level.MapMode);
        // These statics outlive w, which is destroyed at the end of each pass, so they are emptied
        // while their targets still exist.
        Level::ActiveLevel.Reset();
        MenuMaster::instance.Reset();
    }
}

TEST(Wind, DriftIsATenthOnTheGroundAndFullFromFiftyMetres) {
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 2000, 0), 0, 200);
    w.Frames(1);
    har.wind = Vec3(10, 0, 0);
    har.Altitude = 0;
    // Starts the current wind at the ground target, a tenth of 10. Its rise above 1 at the end can
    // then only come from the larger target at height, which it moves towards.
    har.windCurrent = Vec3(1, 0, 0);
    har.CalculateWindDerive();
    EXPECT_NEAR(har.windTo.x, 1, 1e-5);
    // 80 is past the fifty-metre mark, so the target is the whole wind of 10 and no more.
    har.Altitude = 80;
    har.CalculateWindDerive();
    EXPECT_NEAR(har.windTo.x, 10, 1e-5);
    EXPECT_GT(har.windCurrent.x, 1);
}

}  // namespace
