// The vectored-thrust jets: the nozzle drive and the laws that change with the nozzle angle, then
// both jets flown by scripted inputs from the runway to a hover, across and down again.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "FlightFixture.h"
#include "core/Level.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft_HAR.h"
#include "vehicles/ObjectFrameAircraft.h"
#include "vehicles/VerticalDust.h"

using engine::Vec3;

namespace {

// A flight world with a level whose active vehicle the input hub drives.
struct PilotedWorld : FlightWorld {
    Level* level = nullptr;
    PilotedWorld() {
        // Inactive: the level's own start (intro, pages, camera) is not wanted here.
        engine::SceneObject& o = rt.CreateObject("Level");
        // Must come before the component is added, or the level would be created on an active
        // object.
        o.SetActive(false);
        level = &o.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
    }
    // ActiveLevel is static and outlives the test. It is cleared here, before the base class takes
    // down the scene, so that it does not go on naming a level that is gone.
    ~PilotedWorld() { Level::ActiveLevel.Reset(); }
    Aircraft& Fly(const std::string& id, const Vec3& position, float speed, eGearState gear = eGearState::UP,
                  eAereoState state = eAereoState::INVOLO) {
        Aircraft& a = Spawn(id, position, 0, speed, gear, state);
        level->ActiveAircraft = &a;
        return a;
    }
};

// Each test of this fixture runs once for each jet named at the instantiation below.
struct Nozzles : ::testing::TestWithParam<const char*> {
    PilotedWorld w;
    Aircraft_HAR* jet = nullptr;
    void SetUp() override {
        // High and fast enough that the jet stays in free flight through the few seconds the tests
        // take. The cast yields null if the template carries another class, and the assertion then
        // stops the test before jet is used.
        jet = dynamic_cast<Aircraft_HAR*>(&w.Fly(GetParam(), Vec3(0, 3000, 0), 150));
        ASSERT_NE(jet, nullptr) << GetParam() << " flies with its own airframe class";
        w.Frames(1);
    }
    bool FlapSoundPlaying() const { return jet->aircraftAudio->FlapSoundSource->isPlaying(); }
    // Works from where the exhaust really points and not from the stored angle. In the body's axes
    // an exhaust straight aft is (0, 0, -1), which gives atan2(0, 1) = 0°; straight down is (0,
    // -1, 0), which gives atan2(1, 0) = 90°.
    float Exhaust() const {  // degrees below the body's aft axis
        const Vec3 e = jet->transform().InverseTransformDirection(jet->VerticalEngine2->transform().forward());
        return std::atan2(-e.y, -e.z) * engine::kRad2Deg;
    }
};

TEST_P(Nozzles, TurnAtThirtyDegreesASecondAndStopOnTheCommand) {
    w.hub->setVertical(90);
    ASSERT_EQ(jet->Vertical, 90) << "the hub drives the vehicle's nozzle command";
    // Half of the three seconds that the full 90° take.
    w.Seconds(1.5f);

    EXPECT_NEAR(jet->verticalEngineAngle, 45, 1);
    EXPECT_NEAR(Exhaust(), jet->verticalEngineAngle, 0.5f) << "the exhaust follows the nozzle angle";
    EXPECT_TRUE(FlapSoundPlaying());
    // Reversed half way: back at once from the angle reached.
    w.hub->setVertical(0);
    // One step moves the nozzles by well under a degree, so the angle is only just below the one
    // reached. This is enough to show that they turn back without finishing the first command.
    w.Frames(1);
    EXPECT_LT(jet->verticalEngineAngle, 45);
    w.hub->setVertical(90);
    // At 30° a second this allows 48°, a little more than what is left to 90°. The nozzles
    // therefore have to stop on the command and not run past it.
    w.Seconds(1.6f);
    EXPECT_FLOAT_EQ(jet->verticalEngineAngle, 90);
    EXPECT_NEAR(Exhaust(), 90, 0.5f) << "straight down";
    EXPECT_FALSE(FlapSoundPlaying()) << "silent once on the command";
}

TEST_P(Nozzles, ThrustDragAndDampingFollowTheAngle) {
    auto& body = *jet->m_Rigidbody;
    jet->ThrottleInput = 1;
    // The angle is set by hand and ControlThrottle called directly, with no frame between. Both
    // readings thus share speed, height and throttle, and only the nozzles differ.
    jet->verticalEngineAngle = 0;
    jet->ControlThrottle();
    const float clean = jet->EnginePower;
    jet->verticalEngineAngle = 90;
    jet->ControlThrottle();
    EXPECT_NEAR(jet->EnginePower, 1.3f * clean, 1);

    // The extra nose drag starts above 45° of command: none at 45, 2/3 of the brake effect at 60.
    body.SetVelocity(jet->transform().forward() * 50.0f);
    jet->Velocita = 50;
    jet->AirBrakes = 0;
    // The angle reached stays at 0 while the command varies, which shows that the nose drag
    // follows the command and not the nozzles themselves.
    jet->verticalEngineAngle = 0;
    // Returns the part of the forces that points against the nose, positive when it slows the jet.
    auto noseDrag = [&](float command) {
        jet->Vertical = command;
        jet->CalculateDrag();
        return -engine::Dot(jet->m_Forces, jet->transform().forward());
    };
    const float base = noseDrag(0);
    EXPECT_FLOAT_EQ(noseDrag(45), base);
    // Drag grows with the square of the speed, and 2500 is 50 x 50.
    EXPECT_NEAR(noseDrag(60) - base, jet->m_AirBrakesEffect * 2 / 3 * 2500, 1);
    jet->Vertical = 0;
    jet->CalculateDrag();
    const float damping = body.angularDrag();
    // The reverse of the drag case: the command stays at 0 and only the angle reached changes, and
    // the damping follows it, by 1 at 90°.
    jet->verticalEngineAngle = 90;
    jet->CalculateDrag();
    EXPECT_NEAR(body.angularDrag(), damping + 1, 1e-4);
}

TEST_P(Nozzles, NoStallWhileTheNozzlesAreCommandedDown) {
    jet->Vertical = 30;
    // Stall and alarm are both switched on first, at a speed far too low for winged flight.
    // CheckStall therefore has to clear them actively, and a command of 30° is already enough for
    // that.
    jet->Stallo = true;
    jet->aircraftAudio->AlarmSoundSource->Play();
    jet->Velocita = 10;
    jet->CheckStall();
    EXPECT_FALSE(jet->Stallo);
    EXPECT_FALSE(jet->aircraftAudio->AlarmSoundSource->isPlaying());
}

TEST_P(Nozzles, ReplayFramesCarryTheNozzleAngle) {
    w.hub->setVertical(60);
    // Sixty degrees take two seconds, so the nozzles have come to rest before the frame is
    // recorded.
    w.Seconds(3);
    auto frame = jet->RecordReplayFrame();
    EXPECT_FLOAT_EQ(dynamic_cast<ObjectFrameAircraft&>(*frame).EnginesAngle, 60);
    // Command and angle are both wiped, so the pose checked below can come only from the recorded
    // frame.
    jet->Vertical = 0;
    jet->verticalEngineAngle = 0;
    jet->InitReplay(*frame);
    EXPECT_NEAR(Exhaust(), 60, 0.5f) << "the nozzles posed at the recorded angle";
    EXPECT_FLOAT_EQ(jet->verticalEngineAngle, 60) << "a seek leaves the angle where the pose is";
}

INSTANTIATE_TEST_SUITE_P(Jets, Nozzles, ::testing::Values("HAR", "F35"));

TEST(NozzleLaws, ReactionControlsFadeWithAttitude) {
    const float deg = engine::kDeg2Rad;
    struct Case {
        float input, angleDegrees, share;
    };
    // The share falls evenly from 1 when level to 0 at 20° and stays there: at 10° it is 1 - 10/20
    // = 0.5. This holds only when input and angle have the same sign; input that brings the jet
    // back keeps its full share. An input of 0 is treated like a negative one, hence 0.5 at -10°.
    for (Case c : {Case{1, 0, 1}, Case{1, 10, 0.5f}, Case{1, 20, 0}, Case{1, 30, 0}, Case{-1, -10, 0.5f},
                   Case{-1, 20, 1}, Case{1, -20, 1}, Case{0, -10, 0.5f}})
        EXPECT_NEAR(Aircraft_HAR::ReactionShare(c.input, c.angleDegrees * deg), c.share, 1e-5)
            << c.input << " at " << c.angleDegrees;
}

TEST(NozzleLaws, FlapBands) {
    struct Case {
        float flaps, stall, factor;
    };
    // A band begins exactly at its lower bound: 4.99 still counts as no flaps and 5 as the first
    // band, and likewise 32.49 and 32.5. More flap lowers the stall speed and raises the factor.
    for (Case c : {Case{0, 70, 1}, Case{4.99f, 70, 1}, Case{5, 68, 1.05f}, Case{12.5f, 66, 1.1f}, Case{20, 64, 1.2f},
                   Case{32.49f, 64, 1.2f}, Case{32.5f, 62, 1.3f}, Case{50, 62, 1.3f}}) {
        const auto [stall, factor] = Aircraft_HAR::FlapBand(c.flaps);
        EXPECT_FLOAT_EQ(stall, c.stall) << c.flaps;
        EXPECT_FLOAT_EQ(factor, c.factor) << c.flaps;
    }
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 3000, 0), 0, 150);
    // The same band seen through the aircraft itself: 32.5 gives a stall speed of 62 and
    // multiplies the coefficient MaxPower / MaxSpeed² by 1.3.
    har.SetFlaps(32.5f);
    EXPECT_FLOAT_EQ(har.StallSpeed, 62);
    EXPECT_NEAR(har.CoefficienteAerodinamica, 1.3f * har.MaxPower / (har.MaxSpeed * har.MaxSpeed), 1e-5);
}

TEST(Downwash, DustWhereTheDownwashMeetsTheGround) {
    PilotedWorld w;
    w.Runway();
    Aircraft& jet = w.Fly("HAR", Vec3(0, 50, 0), 0);
    w.Frames(1);
    auto* dust = jet.sceneObject().FindChild("VerticalDust")->GetComponent<VerticalDust>();
    auto* ps = dust->sceneObject().GetComponent<engine::ParticleSystem>();
    // Keeps the jet where SetPosition puts it, without gravity or thrust moving it between the
    // checks.
    jet.m_Rigidbody->SetKinematic(true);
    // The height, nozzle command and power are written once more after the frame, so that
    // dust->Update sees exactly the given values whatever the step has made of them.
    auto at = [&](float height, float nozzles, float throttle) {
        jet.SetPosition(Vec3(0, height, 0));
        w.Throttle(throttle);
        w.hub->setVertical(nozzles);
        w.Frames(1);  // the physics sees the new pose
        jet.Altitude = height;
        jet.Vertical = nozzles;
        jet.Potenza = throttle;
        dust->Update();
    };
    at(8, 90, 0.9f);
    ASSERT_TRUE(ps->isEmitting());
    EXPECT_NEAR(dust->transform().position().y, 0.3f, 0.01f) << "just above the runway";
    // The dust lies at 0.3 m, which leaves 7.7 m to the jet at 8 m. A fifth of that is the size,
    // 1.54, and the opacity is 1 - 4.7/30, about 0.84, where 4.7 is the same distance less 3.
    EXPECT_NEAR(ps->startSize, 7.7f / 5, 0.05f);
    EXPECT_NEAR(ps->startColor.a, 1 - 4.7f / 30, 0.01f);
    // At 2 m only 1.7 m are left. A fifth would be 0.34, so the lower bound of 1 applies, and the
    // opacity is held at 1.
    at(2, 90, 0.9f);
    EXPECT_FLOAT_EQ(ps->startSize, 1) << "never smaller than 1";
    EXPECT_FLOAT_EQ(ps->startColor.a, 1);
    // Each case breaks one condition and keeps the other two: nozzles one degree short of straight
    // down, too little throttle, too high above the ground.
    for (auto [height, nozzles, throttle] : {std::tuple{8.0f, 89.0f, 0.9f}, {8.0f, 90.0f, 0.5f}, {31.0f, 90.0f, 0.9f}}) {
        // Back to a state that raises dust, with five particles added, so that a count of 0 proves
        // the cloud is removed and not merely left to fade.
        at(2, 90, 0.9f);
        ps->Emit(5);
        at(height, nozzles, throttle);
        EXPECT_FALSE(ps->isEmitting()) << height << " " << nozzles << " " << throttle;
        EXPECT_EQ(ps->particleCount(), 0) << "gone at once";
    }
}

// ---- Scripted flights ----

struct HoverFlight : ::testing::TestWithParam<const char*> {};

TEST_P(HoverFlight, TakesOffVerticallyHoversTranslatesAndLandsVertically) {
    PilotedWorld w;
    w.Runway(90, 2000);  // along x, the way the jet will move
    Aircraft& jet = w.Fly(GetParam(), Vec3(0, 2.2f, 0), 0, eGearState::DOWN, eAereoState::ATERRA);
    w.hub->setVertical(90);
    // The nozzles need three seconds for 90°. They are down before the first throttle, so the jet
    // rises without rolling forward.
    w.Seconds(3.5f);
    ASSERT_FLOAT_EQ(dynamic_cast<Aircraft_HAR&>(jet).verticalEngineAngle, 90);

    // Height and place held by the throttle and the stick, as a pilot would: the stick banks or
    // tilts the jet a few degrees toward the speed it wants, the speed comes from the distance to
    // go. The hover controls are strongest in roll, so the jet moves sideways.
    float wantedHeight = 30, wantedX = 0, sink = 0, integral = 0, lastPitch = 0, lastBank = 0;
    // Brings an Euler angle from 0 to 360 into -180 to 180, so that a tilt of 359° reads as -1°
    // and the controller does not correct the long way round.
    auto signed180 = [](float a) { return a > 180 ? a - 360 : a; };
    // The integral, the last angles and the wanted height live outside the lambda, so one call
    // carries on where the last ended and many short calls fly like one long one.
    auto fly = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FlightWorld::kStep + 0.5f); ++i) {
            const Vec3 p = jet.transform().position();
            const Vec3 v = jet.m_Rigidbody->velocity();
            wantedHeight -= sink * FlightWorld::kStep;
            const float e = wantedHeight - p.y;
            // Bounded so that a long climb cannot pile up a correction that would later overshoot:
            // at most 20 x 0.01 = 0.2 of throttle.
            integral = engine::Clamp(integral + e * FlightWorld::kStep, -20.0f, 20.0f);
            // On height and at the wanted sink the throttle rests near 0.85. One metre too low
            // adds 0.05, and each m/s of climb takes off 0.12. Adding sink to the vertical speed
            // keeps the damping from fighting a wanted descent.
            w.Throttle(engine::Clamp(0.85f + 0.05f * e - 0.12f * (v.y + sink) + 0.01f * integral, 0.0f, 1.0f));
            const Vec3 angles = jet.transform().eulerAngles();
            const float pitch = signed180(angles.x), bank = -signed180(angles.z);  // nose down, right wing down
            const float pitchRate = (pitch - lastPitch) / FlightWorld::kStep, bankRate = (bank - lastBank) / FlightWorld::kStep;
            lastPitch = pitch;
            lastBank = bank;
            // Aims at z = 0. Ten metres behind it and at rest, the wanted speed is 1 m/s and the
            // nose goes down by 2°.
            const float pitchWanted = engine::Clamp(2.0f * (0.1f * -p.z - v.z), -8.0f, 8.0f);
            // Capped at 3 m/s, so the jet crosses at a steady speed and begins to slow down 12 m
            // before the goal, where 0.25 x 12 = 3.
            const float vWanted = engine::Clamp(0.25f * (wantedX - p.x), -3.0f, 3.0f);
            const float bankWanted = engine::Clamp(4.0f * (vWanted - v.x), -12.0f, 12.0f);
            w.Stick(engine::Clamp(0.08f * (bankWanted - bank) - 0.05f * bankRate, -0.6f, 0.6f),
                    engine::Clamp(0.06f * (pitchWanted - pitch) - 0.03f * pitchRate, -0.5f, 0.5f));
            w.Frames(1);
            // A fatal failure leaves only this lambda, not the test, so the code after the call
            // still runs.
            ASSERT_FALSE(jet.Crashed()) << GetParam() << " at " << p.y;
            ASSERT_FALSE(jet.Stallo) << "no stall while hovering";
        }
    };
    fly(20);
    ASSERT_EQ(jet.Stato, eAereoState::INVOLO);
    EXPECT_NEAR(jet.transform().position().y, 30, 2) << "climbed to the hover";

    // Thirty seconds of hover within two metres of the height.
    float low = 1e9f, high = -1e9f;
    // Flown in pieces of one second so that the height can be sampled between them.
    for (int s = 0; s < 30; ++s) {
        fly(1);
        low = std::min(low, jet.transform().position().y);
        high = std::max(high, jet.transform().position().y);
    }
    EXPECT_GT(low, 28);
    EXPECT_LT(high, 32);
    EXPECT_NEAR(jet.transform().position().x, 0, 3) << "stayed over the spot";
    EXPECT_NEAR(jet.transform().position().z, 0, 8);

    // Across 50 m and settled there.
    wantedX = 50;
    fly(30);
    EXPECT_NEAR(jet.transform().position().x, 50, 3);
    EXPECT_NEAR(jet.transform().position().y, 30, 2);

    // Down at a gentle sink until the wheels take the weight.
    sink = 1.5f;
    // A call with kStep flies a single step, so the pilot lets go in the very step in which the
    // jet leaves INVOLO. From 30 m at 1.5 m/s the descent takes about twenty seconds, well inside
    // the sixty allowed.
    for (int i = 0; i < 60 * 50 && jet.Stato == eAereoState::INVOLO; ++i) fly(FlightWorld::kStep);
    ASSERT_NE(jet.Stato, eAereoState::INVOLO) << "still in the air at " << jet.transform().position().y;
    // Without thrust the weight comes fully onto the wheels, and two seconds let the jet settle
    // before its state and speed are read.
    w.Throttle(0);
    w.Seconds(2);
    EXPECT_EQ(jet.Stato, eAereoState::ATERRA);
    EXPECT_NEAR(jet.transform().position().x, 50, 4);
    EXPECT_LT(engine::Magnitude(jet.Velocity), 2);
}

INSTANTIATE_TEST_SUITE_P(Jets, HoverFlight, ::testing::Values("HAR", "F35"));

}  // namespace
