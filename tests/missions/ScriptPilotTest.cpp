// The scripted pilot's flight model: thrust over height, drag over speed, and the intro fly-by
// jet flown by its script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/ScriptPilot.h"
#include "missions/ScriptedFlyBy.h"
#include "missions/ScriptPilotReplay.h"
#include "missions/TSequencer.h"
#include "missions/commands/TSC_PilotInput.h"
#include "vehicles/ObjectFrameAircraft.h"

using namespace engine;

namespace {

// Tests the pilot at two levels. The thrust and drag tests set its inputs by hand and call a
// single method, with no frame run, so nothing else can change the figures. The others let the
// Runtime step the jet at 50 frames a second, driven by Play and Stop, by sequencer scripts or by
// recorded replay frames, and then judge where it went and what state it was left in.
constexpr float kStep = 0.02f;

struct ScriptPilotTest : ::testing::Test {
    Runtime rt;
    // The order of these members matters: the jet is created from the Runtime and the body from
    // the jet, so each must be declared after the one it uses.
    SceneObject& jet = rt.CreateObject("Jet");
    Rigidbody& body = jet.AddComponent<Rigidbody>();
    ScriptPilot* pilot = nullptr;

    void SetUp() override {
        body.SetMass(ScriptedFlyBy::kMass);
        pilot = &jet.AddComponent<ScriptPilot>();
    }
};

TEST_F(ScriptPilotTest, FullThrottleGivesLessThrustLowAndNoneHighAboveFullPowerHeight) {
    // The shares fit two straight lines: from 0.8 at sea level up to 1 at 10000 m, then down to
    // nothing over the next 6000 m. So 5000 m gives 0.9, and 13000 m, halfway down, gives 0.5.
    const struct {
        float height, share;
    } cases[] = {{0, 0.8f}, {5000, 0.9f}, {10000, 1}, {13000, 0.5f}, {16000, 0}};
    pilot->ThrottleInput = 1;
    for (const auto& c : cases) {
        jet.transform().SetPosition(Vec3(0, c.height, 0));
        pilot->ControlThrottle();
        EXPECT_NEAR(pilot->EnginePower, c.share * pilot->MaxPower, 1) << c.height << " m";
    }
}

TEST_F(ScriptPilotTest, LinearDragFadesOutWithSpeed) {
    // Drag falls in a line from 0.02 at rest to 0 at 104 m/s, so half that speed leaves half the
    // drag. The 300 m/s case checks that it stops at 0 and does not turn negative.
    const struct {
        float speed, drag;
    } cases[] = {{0, 0.02f}, {52, 0.01f}, {104, 0}, {300, 0}};
    for (const auto& c : cases) {
        pilot->Velocita = c.speed;
        pilot->CalculateDrag();
        EXPECT_NEAR(body.drag(), c.drag, 1e-6) << c.speed << " m/s";
    }
}

TEST_F(ScriptPilotTest, PlayStartsFromTheStartPoseAtStartSpeedAndStopFreezes) {
    jet.transform().SetPosition(Vec3(0, 500, 0));
    pilot->startPosition = Vec3(0, 500, 0);
    pilot->Play();
    rt.Frames(1, kStep);
    EXPECT_FLOAT_EQ(pilot->Velocita, pilot->StartSpeed) << "no previous position on the first step";
    rt.Frames(50, kStep);
    EXPECT_GT(jet.transform().position().z, 150);
    pilot->Stop();
    const Vec3 frozen = jet.transform().position();
    rt.Frames(20, kStep);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(jet.transform().position(), frozen);
    pilot->Play();
    // Checked before another frame runs, so Play itself puts the jet back at its start.
    EXPECT_EQ(jet.transform().position(), Vec3(0, 500, 0)) << "a new play starts over";
}

TEST_F(ScriptPilotTest, AnInputWithALimitFadesOverTheLastFifteenDegreesAndClosesThere) {
    jet.transform().SetPosition(Vec3(0, 3000, 0));
    pilot->startPosition = Vec3(0, 3000, 0);
    auto& seq = jet.AddComponent<TSequencer>();
    seq.Play("pilot_play\npilot_input position:0,1,0 lerp:50 limit:90");
    float fullUntil = 0;
    TSC_PilotInput* input = nullptr;
    // At most 3000 frames, a minute of flight, so a line that never closes fails the test instead
    // of hanging it.
    for (int i = 0; i < 3000 && seq.CurrentState == TSequencer::State::Play; ++i) {
        rt.Frames(1, kStep);
        if (auto* c = jet.GetComponent<TSC_PilotInput>()) input = c;
        // The command leaves the jet when its line closes, so its angle is read only while the
        // component is still found there. After that the kept pointer serves just to show that a
        // command once existed. The last angle flown at nearly full roll stays in fullUntil: with
        // a limit of 90 degrees and a fade over 15, about 75.
        if (input && jet.GetComponent<TSC_PilotInput>() && std::abs(pilot->RollInput) > 0.99f) fullUntil = input->angleElapsed;
    }
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(seq.CurrentState, TSequencer::State::Stop) << "the line closed itself";
    EXPECT_GT(fullUntil, 70) << "full input until near 75 degrees";
    EXPECT_LT(fullUntil, 76);
    EXPECT_EQ(pilot->RollInput, 0) << "the close levels the inputs";
}

TEST_F(ScriptPilotTest, TheReplayRecordsTheSmokeAndPlaysItBack) {
    SceneObject& trail = jet.CreateChild("Smoke");
    auto& smoke = trail.AddComponent<ParticleSystem>();
    // With no start of its own, the smoke can be on in the first recorded frame only because Play
    // switched it on.
    smoke.playOnAwake = false;
    pilot->m_Smoke.Reset(&smoke);
    auto& replay = jet.AddComponent<ScriptPilotReplay>();
    rt.Frames(1, kStep);
    pilot->Play();
    auto on = replay.RecordReplayFrame();
    smoke.Pause();
    jet.transform().SetPosition(Vec3(5, 6, 7));
    auto off = replay.RecordReplayFrame();
    EXPECT_TRUE(dynamic_cast<ObjectFrameAircraft&>(*on).Smoke);
    EXPECT_FALSE(dynamic_cast<ObjectFrameAircraft&>(*off).Smoke);
    replay.InitReplay(*on);
    EXPECT_TRUE(smoke.isEmitting());
    replay.SetReplayFrame(*off);
    EXPECT_FALSE(smoke.isEmitting());
    EXPECT_EQ(jet.transform().position(), Vec3(5, 6, 7));
    replay.SetReplayFrame(*on);
    EXPECT_TRUE(smoke.isEmitting());
}

TEST(ScriptedFlyByTest, TheFlyByScriptKeepsTheJetAirborneForThirtySeconds) {
    Resources::SetRoot(ONDAVAR_DATA_DIR);
    Runtime rt;
    ScriptedFlyBy::RegisterTemplates();
    SceneObject& sequence = rt.CreateObject("IntroSequence");
    for (std::string_view model : {ScriptedFlyBy::kTemplateHAR, ScriptedFlyBy::kTemplateF35}) {
        SCOPED_TRACE(model);
        SceneObject* jet = ScriptedFlyBy::AddToSequence(sequence, model, Vec3(0, 400, -2000), 30);
        ASSERT_NE(jet, nullptr);
        auto* seq = jet->GetComponent<TSequencer>();
        seq->Play();
        float lowest = 1e9f, fastest = 0, slowest = 1e9f;
        const Vec3 start = jet->transform().position();
        // 1500 steps of 0.02 s make the thirty seconds.
        for (int i = 0; i < 1500; ++i) {
            rt.Frames(1, kStep);
            lowest = std::min(lowest, jet->transform().position().y);
            // Speeds count only after about five seconds, so the settling from the start speed
            // does not enter the extremes. The height is watched from the first frame.
            if (i > 250) {
                fastest = std::max(fastest, jet->GetComponent<ScriptPilot>()->Velocita);
                slowest = std::min(slowest, jet->GetComponent<ScriptPilot>()->Velocita);
            }
        }
        EXPECT_GT(lowest, 350) << "never sinks far";
        // A straight-line distance, so it is set below the 4200 m that 140 m/s would cover in the
        // time, leaving room for turns.
        EXPECT_GT(Distance(jet->transform().position(), start), 3000) << "it flew off";
        EXPECT_GT(slowest, 140);
        EXPECT_LT(fastest, 220);
        EXPECT_TRUE(jet->GetComponentInChildren<ParticleSystem>()->isEmitting()) << "smoke on";
        EXPECT_EQ(seq->CurrentState, TSequencer::State::Stop) << "the script is short; the pilot flies on";
        EXPECT_TRUE(jet->GetComponent<ScriptPilot>()->enabled());
        // Both models fly in the same Runtime, so the first is removed before the second is added.
        rt.Destroy(jet);
    }
}

}  // namespace
