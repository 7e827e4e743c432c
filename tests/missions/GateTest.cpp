// Race gates in flight: a jet from its template flies through the ring and the physics trigger
// passes the current gate step, but only for the gate that step names.
#include <gtest/gtest.h>

#include <memory>

#include "core/Level.h"
#include "core/steps/LevelStep_Gate.h"
#include "engine/Registry.h"
#include "missions/Gate.h"
#include "tests/vehicles/FlightFixture.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

struct GateTest : ::testing::Test {
    FlightWorld w;
    Level* level = nullptr;
    LevelStep_Gate* step = nullptr;

    void SetUp() override {
        Gate::RegisterTemplate();
        SceneObject& lo = w.rt.CreateObject("Level");
        lo.SetActive(false);  // the level's own life is not under test
        level = &lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
    }
    void TearDown() override {
        Level::ActiveLevel.Reset();
        engine::Templates::Unregister(std::string(Gate::kTemplate));
    }
    SceneObject& PlaceGate(const char* name, float z) {
        SceneObject* g = w.rt.Instantiate(Gate::kTemplate, Vec3(0, 100 - Gate::kRadius, z), engine::kIdentity);
        EXPECT_NE(g, nullptr);
        g->SetName(name);
        return *g;
    }
    // The jet level at 100 m along +z, 300 m before the first gate; the step names its gate.
    void Fly(const char* target) {
        Aircraft& jet = w.Spawn("F35", Vec3(0, 100, -300), 0, 150);
        level->ActiveAircraft = &jet;
        auto s = std::make_unique<LevelStep_Gate>(nullptr, target);
        step = s.get();
        level->Steps.push_back(std::move(s));
        level->SetStep(0);
        w.Throttle(0.8f);
        w.Seconds(3);
    }
};

TEST_F(GateTest, FlyingThroughTheNamedGatePassesTheStep) {
    PlaceGate("G1", 0);
    Fly("G1");
    EXPECT_GT(level->ActiveAircraft->transform().position().z, 50) << "flown through";
    EXPECT_EQ(level->ActiveAircraft->Stato, eAereoState::INVOLO) << "a gate is no obstacle";
    EXPECT_TRUE(step->Accomplished);
}

TEST_F(GateTest, AnotherGateOnTheWayPassesNothing) {
    PlaceGate("G0", 0);
    PlaceGate("G1", 5000);
    Fly("G1");
    EXPECT_GT(level->ActiveAircraft->transform().position().z, 50);
    EXPECT_FALSE(step->Accomplished);
}

}  // namespace
