// The helicopters flown through the input hub: the collective balancing the weight, the hover
// autopilot, the descent drag, a lift-off, hover, transit and landings, the landing rules and
// still rotors on a wreck's replay frames.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ObjectFrame.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "missions/RopeRescue.h"
#include "tests/support/ScriptedInput.h"
#include "tests/vehicles/FlightFixture.h"
#include "vehicles/Aircraft_AB212.h"
#include "vehicles/Aircraft_EH101.h"
#include "vehicles/ObjectFrameAircraft.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// Spawns the aircraft with its gear down, heading 0 and no speed, then hands it back as a
// Rotorcraft so the tests can reach the rotor and autopilot members. The null check is an EXPECT
// because gtest's ASSERT macros can't be used in a function that returns a value.
Rotorcraft& Heli(FlightWorld& w, const std::string& id, const Vec3& at, eAereoState state = eAereoState::INVOLO) {
    Aircraft& a = w.Spawn(id, at, 0, 0, eGearState::DOWN, state);
    auto* r = dynamic_cast<Rotorcraft*>(&a);
    EXPECT_NE(r, nullptr);
    return *r;
}

// The collective that makes the lift equal the weight at the present mass and height.
float HoverCollective(const Rotorcraft& h) {
    const float mass = h.EmptyWeight + h.FuelLeft;
    return mass * Aircraft::kGravity / (h.MaxPower * h.ThrustAltitudeFactor());
}

// A scripted pilot: the collective holds a height (feed-forward on the weight plus a damped
// correction), the cyclic holds a pitch and a level bank.
struct Pilot {
    FlightWorld& w;
    Rotorcraft& h;
    float height = 0;
    float pitchDegrees = 0;  // positive is nose down
    bool flying = true;

    // Call once per frame before the step, since it writes the hub's collective and stick from the
    // present attitude and motion. Once flying is false it returns at once and leaves the hub's
    // last inputs in place.
    void Fly() {
        if (!flying) return;
        const engine::Rigidbody* body = h.Body();
        const float y = h.transform().position().y;
        const float vy = body ? body->velocity().y : 0.0f;
        // A tilted rotor lifts with only part of its thrust, so the collective is divided by the
        // upright share. The floor of 0.5 caps that boost at double and keeps the divisor positive
        // when the helicopter is on its side or inverted.
        const float up = engine::Clamp(h.transform().up().y, 0.5f, 1.0f);
        // Height error raises the collective and climb rate lowers it. At 10 m too low the two
        // cancel at a climb of 3.2 m/s (0.08 · 10 = 0.25 · 3.2), so the approach slows as the
        // error shrinks. On the ground with 18.3 m to go the factor is about 2.46, and the clamp
        // below limits the result to full collective.
        const float c = HoverCollective(h) / up * (1 + 0.08f * (height - y) - 0.25f * vy);
        w.hub->Potenza = engine::Clamp(c, 0.0f, 1.0f);
        const Vec3 e = h.transform().eulerAngles();
        // Euler angles may come back as 0 to 360, so DeltaAngle makes them signed: 350 reads as
        // -10 and the correction goes the short way round.
        const float pitch = engine::DeltaAngle(0, e.x), bank = engine::DeltaAngle(0, e.z);
        const Vec3 rate = body ? h.transform().InverseTransformDirection(body->angularVelocity()) : Vec3(0);
        // Both axes are proportional plus rate damping, with the rates taken in the body's own
        // frame. Without the rate terms the attitude would tend to swing about its target. Full
        // stick comes at 20 degrees of bank or 12.5 degrees of pitch error when nothing is
        // turning.
        w.Stick(engine::Clamp(0.05f * bank + 1.5f * rate.z, -1.0f, 1.0f),
                engine::Clamp(0.08f * (pitchDegrees - pitch) - 2.0f * rate.x, -1.0f, 1.0f));
    }
};

}  // namespace

TEST(HelicopterModel, DescentDragGrowsWithSinkAngleAndFallsWithCollective) {
    struct Case {
        float collective, angle, share;
    };
    // The expected values fit (1 - collective) times a ramp over the sink angle from 0 at 86
    // degrees to 1 at 101. Halfway, 93.5 gives 0.5; beyond either end the share stays at 0 or 1.
    const Case cases[] = {
        {0, 101, 1}, {0.5f, 101, 0.5f}, {1, 101, 0},  // by the collective
        {0, 93.5f, 0.5f}, {0, 180, 1}, {0, 86, 0}, {0, 45, 0},  // by the sink angle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "collective " << c.collective << " angle " << c.angle);
        EXPECT_NEAR(Rotorcraft::DescentDragShare(c.collective, c.angle), c.share, 1e-5f);
    }
}

// The points lie on 1 - 2x, held at 0 from x = 0.5 on. Unclamped, x = 1 would give -1, and damping
// with that sign would speed the motion up.
TEST(HelicopterModel, DampingNeverTurnsIntoAPush) {
    EXPECT_FLOAT_EQ(Rotorcraft::DampingFactor(0), 1);
    EXPECT_FLOAT_EQ(Rotorcraft::DampingFactor(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(Rotorcraft::DampingFactor(0.5f), 0);  // MaxSpeed/√2
    EXPECT_FLOAT_EQ(Rotorcraft::DampingFactor(1), 0);     // beyond it the factor would go negative
}

TEST(HelicopterModel, LiftEqualToTheWeightHoldsTheHeight) {
    for (const char* id : {"AB212", "EH101"}) {
        SCOPED_TRACE(id);
        FlightWorld w;
        Rotorcraft& h = Heli(w, id, Vec3(0, 300, 0));
        ScriptedInput script(w.rt);
        // Pure feed-forward with no height correction, so any mismatch between lift and weight
        // builds up as drift over the ten seconds.
        script.EachFrame([&] { w.hub->Potenza = HoverCollective(h); });
        script.Run(10);
        EXPECT_NEAR(h.transform().position().y, 300, 0.5f);
        EXPECT_NEAR(h.EnginePower, (h.EmptyWeight + h.FuelLeft) * Aircraft::kGravity, 0.02f * h.EnginePower);
        // With the collective down it falls.
        script.EachFrame([&] { w.hub->Potenza = 0; });
        // Three seconds of free fall would cover about 44 m, so asking for a 10 m loss leaves
        // ample room for the descent drag.
        script.Run(3);
        EXPECT_LT(h.transform().position().y, 290);
    }
}

TEST(HelicopterModel, HoverAutopilotHoldsHeightAndLevelsTheBank) {
    FlightWorld w;
    Rotorcraft& h = Heli(w, "AB212", Vec3(0, 200, 0));
    w.Frames(5);
    // Starts banked, sinking and drifting, so the autopilot has something to correct on each axis
    // checked below.
    h.transform().SetEulerAngles(Vec3(0, 30, 20));
    h.Body()->SetVelocity(Vec3(3, -2, 4));
    h.SetAutoPilot(true);
    ASSERT_TRUE(h.AutoPilot);
    // The vertical part of the velocity is dropped on engaging: the held velocity is horizontal,
    // and the sink of 2 m/s must not carry on.
    EXPECT_EQ(h.velAuto, Vec3(3, 0, 4));
    const float y0 = h.transform().position().y;
    w.Throttle(0);  // the collective is ignored while it holds
    w.Seconds(20);
    EXPECT_NEAR(h.transform().position().y, y0, 0.05f);
    EXPECT_LT(std::fabs(engine::DeltaAngle(0, h.transform().eulerAngles().z)), 1.0f);
    EXPECT_NEAR(h.transform().eulerAngles().y, 30, 0.5f);
    h.SetAutoPilot(false);
    EXPECT_FALSE(h.AutoPilot);
    // Only in flight does it take over.
    h.Stato = eAereoState::ATERRA;
    h.SetAutoPilot(true);
    EXPECT_FALSE(h.AutoPilot);
}

TEST(HelicopterFlight, TheRescueLineHangsUnderTheWinchWhileItsObjectIsShown) {
    FlightWorld w;
    auto& h = dynamic_cast<Aircraft_EH101&>(Heli(w, "EH101", Vec3(0, 60, 0)));
    ASSERT_TRUE(h.Rope);
    auto* line = h.Rope->GetComponent<RopeRescue>();
    ASSERT_NE(line, nullptr);
    ScriptedInput script(w.rt);
    // The collective only balances the helicopter's own weight and nothing corrects the height, so
    // a pull from the line would show up in the height check below.
    script.EachFrame([&] { w.hub->Potenza = HoverCollective(h); });
    script.Run(1);
    EXPECT_FALSE(line->roped) << "wound on the winch";

    h.Rope->SetActive(true);
    EXPECT_EQ(line->segments, 5);
    script.Run(5);
    const Vec3 winch = h.Rope->transform().position();
    // The line's end is expected 10 m down the helicopter's own down axis, not the world's, so a
    // slight tilt of the airframe doesn't count as an error.
    EXPECT_LT(engine::Distance(line->joints.back()->transform().position(), winch - h.transform().up() * 10.0f), 0.3f);
    EXPECT_NEAR(h.transform().position().y, 60, 1.5f) << "the line does not upset the hover";
    EXPECT_TRUE(line->RopeRescueEnd && line->RopeRescueEnd->activeInHierarchy());

    h.Rope->SetActive(false);
    script.Run(0.1f);
    EXPECT_EQ(w.rt.Find("TubeRenderer_Rope"), nullptr);
    EXPECT_TRUE(line->joints.empty());
}

TEST(HelicopterFlight, LiftsOffAndHoversThirtySecondsWithinTwoMetres) {
    engine::Log::SetQuiet(true);
    FlightWorld w;
    w.Runway(0, 4000);
    Rotorcraft& h = Heli(w, "AB212", Vec3(0, 1.7f, 0), eAereoState::ATERRA);
    Pilot pilot{w, h, 20};
    ScriptedInput script(w.rt);
    script.EachFrame([&] { pilot.Fly(); });
    script.Run(15);
    EXPECT_EQ(h.Stato, eAereoState::INVOLO);
    EXPECT_NEAR(h.transform().position().y, 20, 2);
    float low = 1e9f, high = -1e9f;
    Vec3 start = h.transform().position();
    for (int i = 0; i < 30 * 50; ++i) {
        // One physics step at a time, so low and high catch a brief excursion that a check at the
        // end would miss.
        script.Run(0.02);
        low = std::min(low, h.transform().position().y);
        high = std::max(high, h.transform().position().y);
    }
    EXPECT_GT(low, 18);
    EXPECT_LT(high, 22);
    // The pilot holds attitude and height but no position, so this bounds the drift that a level
    // hover builds up in 30 s.
    EXPECT_LT(engine::Distance(h.transform().position(), start), 2);
    engine::Log::SetQuiet(false);
}

TEST(HelicopterLandingRules, SetsDownAnywhereButTheSea) {
    struct Case {
        const char* id;
        const char* surface;  // "" for an unnamed rooftop
        eAereoState from;
        float speed, sink;
        eAereoState expected;
    };
    // Rows that share a surface differ in speed, sink, type or starting state, so each one pins a
    // single rule. On over_Ocean at 1 m/s, for instance, the AB212 ends in a collision while the
    // EH101 ditches, until a sink of 6 destroys it too.
    const Case cases[] = {
        {"AB212", "", eAereoState::INVOLO, 5, 1, eAereoState::ATTERRAGGIO},          // rooftop, slow
        {"AB212", "", eAereoState::INVOLO, 45, 1, eAereoState::ESPLOSO},             // rooftop, fast
        {"AB212", "", eAereoState::INVOLO, 25, 6, eAereoState::COLLISIONETERRA},     // sinking too fast
        {"AB212", "over_Ocean", eAereoState::INVOLO, 1, 0, eAereoState::COLLISIONETERRA},
        {"AB212", "Ocean", eAereoState::INVOLO, 1, 0, eAereoState::COLLISIONETERRA},
        {"EH101", "over_Ocean", eAereoState::INVOLO, 1, 0, eAereoState::AMMARAGGIO},  // it ditches
        {"EH101", "over_Ocean", eAereoState::INVOLO, 1, 6, eAereoState::ESPLOSO},
        {"EH101", "Ocean", eAereoState::INVOLO, 1, 0, eAereoState::ATTERRAGGIO},
        {"AB212", "ponte", eAereoState::INVOLO, 5, 1, eAereoState::APPONTAGGIO},
        {"AB212", "over_street", eAereoState::INVOLO, 20, 1, eAereoState::COLLISIONETERRA},  // over taxi speed
        {"AB212", "over_runway", eAereoState::ATERRA, 1, 0, eAereoState::ATTERRATOBASE},
        {"AB212", "", eAereoState::ATERRA, 5, 0, eAereoState::ATERRA},
        {"AB212", "", eAereoState::ATERRA, 20, 0, eAereoState::COLLISIONETERRA},
        {"AB212", "", eAereoState::ATTERRAGGIO, 60, 10, eAereoState::ATTERRAGGIO},  // never a crash
    };
    engine::Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " on '" << c.surface << "' at " << c.speed << " m/s");
        // A new world for each case, so no landing state carries over from the row before.
        FlightWorld w;
        Rotorcraft& h = Heli(w, c.id, Vec3(0, 500, 0));
        SceneObject& site = w.rt.CreateObject("Site");
        SceneObject& o = site.CreateChild(c.surface);
        auto& box = o.AddComponent<engine::BoxCollider>();
        // The surface is moved far from the helicopter because the contact is handed to
        // Atterraggio directly below. No frame runs in between, so the speeds set by hand are
        // still the ones it judges.
        o.transform().SetPosition(Vec3(1000, 0, 1000));
        h.Stato = c.from;
        h.Velocita = c.speed;
        h.Velocity = Vec3(0, -c.sink, c.speed);
        h.Atterraggio(&box);
        EXPECT_EQ(h.Stato, c.expected) << AereoStateName(h.Stato);
        if (c.expected == eAereoState::ATTERRAGGIO && c.from == eAereoState::INVOLO) {
            // The place recorded is the parent's name, not that of the surface that was touched.
            EXPECT_EQ(h.AtterratoIn, "Site");
        }
    }
    engine::Log::SetQuiet(false);
}

TEST(HelicopterReplay, RotorsTurnInPlaybackButNotOnAWreck) {
    FlightWorld w;
    Rotorcraft& h = Heli(w, "AB212", Vec3(0, 100, 0));
    ASSERT_TRUE(h.Rotor_Main_Speed);
    ASSERT_TRUE(h.Rotor_Tail_Speed);
    w.Frames(2);
    Master::SetReplay(true);
    for (eAereoState state : {eAereoState::INVOLO, eAereoState::ESPLOSO, eAereoState::COLLISIONETERRA}) {
        SCOPED_TRACE(AereoStateName(state));
        // Taken afresh for each state, so the comparison covers just the turn made by the one
        // SetReplayFrame call below.
        const engine::Quat main = h.Rotor_Main_Speed->transform().localRotation();
        const engine::Quat tail = h.Rotor_Tail_Speed->transform().localRotation();
        ObjectFrameAircraft f;
        f.StatoAereo = state;
        f.Position = Vec3(0, 100, 0);
        h.SetReplayFrame(f);
        const bool still = state != eAereoState::INVOLO;
        // Comparing with still checks both ways: the rotor must move in flight and must not move
        // on a wreck.
        EXPECT_EQ(engine::Angle(main, h.Rotor_Main_Speed->transform().localRotation()) < 1e-3f, still);
        EXPECT_EQ(engine::Angle(tail, h.Rotor_Tail_Speed->transform().localRotation()) < 1e-3f, still);
    }
    // The replay flag is set through a static call and outlives this world, so it is put back for
    // the tests that follow.
    Master::SetReplay(false);
}
