// The scripted pilot's flight model: thrust over height, drag over speed, and the intro fly-by
// jet flown by its script.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/ScriptPilot.h"
#include "missions/ScriptedFlyBy.h"
#include "missions/TSequencer.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

struct ScriptPilotTest : ::testing::Test {
    Runtime rt;
    SceneObject& jet = rt.CreateObject("Jet");
    Rigidbody& body = jet.AddComponent<Rigidbody>();
    ScriptPilot* pilot = nullptr;

    void SetUp() override {
        body.SetMass(ScriptedFlyBy::kMass);
        pilot = &jet.AddComponent<ScriptPilot>();
    }
};

TEST_F(ScriptPilotTest, FullThrottleGivesLessThrustLowAndNoneHighAboveFullPowerHeight) {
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
    EXPECT_EQ(jet.transform().position(), Vec3(0, 500, 0)) << "a new play starts over";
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
        for (int i = 0; i < 1500; ++i) {
            rt.Frames(1, kStep);
            lowest = std::min(lowest, jet->transform().position().y);
            if (i > 250) {
                fastest = std::max(fastest, jet->GetComponent<ScriptPilot>()->Velocita);
                slowest = std::min(slowest, jet->GetComponent<ScriptPilot>()->Velocita);
            }
        }
        EXPECT_GT(lowest, 350) << "never sinks far";
        EXPECT_GT(Distance(jet->transform().position(), start), 3000) << "it flew off";
        EXPECT_GT(slowest, 140);
        EXPECT_LT(fastest, 220);
        EXPECT_TRUE(jet->GetComponentInChildren<ParticleSystem>()->isEmitting()) << "smoke on";
        EXPECT_EQ(seq->CurrentState, TSequencer::State::Stop) << "the script is short; the pilot flies on";
        EXPECT_TRUE(jet->GetComponent<ScriptPilot>()->enabled());
        rt.Destroy(jet);
    }
}

}  // namespace
