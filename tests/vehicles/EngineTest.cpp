// The engine model behind the instruments: settling speed and heat per state, the fire and fuel
// switches, and the manager's indexer and power.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "engine/Log.h"
#include "vehicles/Engine.h"
#include "vehicles/EnginesManager.h"

using engine::Vec3;
using State = Engine::EngineState;

namespace {

// A lone engine on its own runtime. The fire and smoke children exist before the Engine is added,
// and one frame runs with the fan already assigned, so tests start from a stepped engine. e points
// into an object created by rt and is good only while the rig lives.
struct EngineRig {
    engine::Runtime rt;
    Engine* e = nullptr;
    EngineRig() {
        engine::SceneObject& go = rt.CreateObject("Engine0");
        go.CreateChild("Engine_Fire").SetActive(false);
        go.CreateChild("Engine_Smoke").SetActive(false);
        e = &go.AddComponent<Engine>();
        e->fan.Reset(&go.CreateChild("Fan"));
        rt.Frames(1, 0.02f);
    }
    // Truncates to whole frames: 40 s is 2000 steps, 5 s is 250.
    void Seconds(float s) { rt.Frames(static_cast<int>(s / 0.02f), 0.02f); }
};

struct SettleCase {
    const char* name;
    void (*act)(Engine&);
    State state;
    float rpm, temp, efficiency;
};

TEST(EngineModel, SettlesAtTheSpeedAndHeatOfItsState) {
    // State and efficiency move separately. FireEngine is a toggle: the second call returns the
    // state to Started but leaves efficiency at 0. A second BrokeEngine restores efficiency to 1
    // while the state stays Inefficient, and damage during a fire changes only the efficiency.
    const SettleCase cases[] = {
        {"idle", [](Engine&) {}, State::Started, 1500, 120, 1},
        {"damaged", [](Engine& e) { e.BrokeEngine(); }, State::Inefficient, 1500, 480, 0.3f},
        {"burning", [](Engine& e) { e.FireEngine(); }, State::Fired, 0, 840, 0},
        {"fire put out", [](Engine& e) { e.FireEngine(); e.FireEngine(); }, State::Started, 1500, 120, 0},
        {"damaged while burning", [](Engine& e) { e.FireEngine(); e.BrokeEngine(); }, State::Fired, 0, 840, 0.3f},
        {"repaired smoke", [](Engine& e) { e.BrokeEngine(); e.BrokeEngine(); }, State::Inefficient, 1500, 480, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case, so no heat or damage carries over.
        EngineRig rig;
        c.act(*rig.e);
        rig.Seconds(40);
        EXPECT_EQ(rig.e->state, c.state);
        EXPECT_NEAR(rig.e->currentRotation, c.rpm, 1);
        EXPECT_NEAR(rig.e->currentTemp, c.temp, 1);
        EXPECT_FLOAT_EQ(rig.e->efficency, c.efficiency);
        // The oil reading is expected to equal the efficiency, hence one column for both.
        EXPECT_FLOAT_EQ(rig.e->getCurrenOil(), c.efficiency);
    }
}

TEST(EngineModel, GaugeReadingsAndEffects) {
    EngineRig rig;
    Engine& e = *rig.e;
    rig.Seconds(40);
    EXPECT_NEAR(e.getCurrentPSI(), 0.3f * 0.6f, 1e-3);  // idle: 1500 of 5000 rpm
    EXPECT_NEAR(e.getCurrentTempFactor(), 120.0f / 840, 1e-3);
    EXPECT_FLOAT_EQ(e.getTempScale(), 840);

    e.FireEngine();
    EXPECT_TRUE(e.FireEffect->activeSelf());
    rig.Seconds(40);
    EXPECT_NEAR(e.getCurrentTempFactor(), 1, 1e-3);
    EXPECT_FLOAT_EQ(e.getCurrentPSI(), 0);  // a burning engine delivers nothing

    // Put out, it is Started again but without oil: the pressure carries the 0.4 of lost oil.
    e.FireEngine();
    EXPECT_FALSE(e.FireEffect->activeSelf());
    rig.Seconds(40);
    EXPECT_NEAR(e.getCurrentPSI(), 0.18f + 0.4f, 1e-3);
    // No frame runs before the read, so the zero comes from the efficiency of 0 that the fire
    // left, not from a request that was overwritten.
    e.requestPower = 1;
    EXPECT_FLOAT_EQ(e.getResultPower(), 0);

    // Damage sets the efficiency outright, here raising it from 0 to 0.3, so a full request now
    // yields 1 * 0.3.
    e.BrokeEngine();
    EXPECT_TRUE(e.SmokeEffect->activeSelf());
    EXPECT_FLOAT_EQ(e.getResultPower(), 0.3f);
}

TEST(EngineModel, WithoutAFanNothingRuns) {
    EngineRig rig;
    rig.e->fan.Reset();
    // Taken after the rig's first frame; without a fan, 250 more frames must leave both values as
    // they were.
    const float temp = rig.e->currentTemp, rpm = rig.e->currentRotation;
    rig.Seconds(5);
    EXPECT_FLOAT_EQ(rig.e->currentTemp, temp);
    EXPECT_FLOAT_EQ(rig.e->currentRotation, rpm);
}

TEST(EnginesManagerTest, PowerFollowsTheThrottleAndTheTank) {
    FlightWorld w;
    Aircraft& har = w.Spawn("HAR", Vec3(0, 1500, 0), 0, 150);
    w.Frames(1);
    ASSERT_TRUE(har.goEngineManager);
    EnginesManager& m = *har.goEngineManager;
    ASSERT_EQ(m.Count(), 1);
    w.Throttle(1);
    w.Seconds(3);
    // Guards the comparisons below, which would also hold if everything were still at zero.
    ASSERT_GT(har.Potenza, 0.5f);
    EXPECT_NEAR(m.getAveragePowerRequested(), har.Potenza, 0.05f);
    EXPECT_NEAR(m.getPowerFactor().powerFactor, m[0]->requestPower, 1e-5);
    EXPECT_NEAR(m.getPowerFactor().powerBalance, m[0]->requestPower * m[0]->balanceFactor, 1e-5);

    // The tank is emptied without stepping a frame, so getPowerFactor itself has to look at the
    // fuel.
    har.FuelLeft = 0;
    const auto dry = m.getPowerFactor();
    EXPECT_EQ(dry.powerFactor, 0);
    EXPECT_EQ(dry.powerBalance, 0);

    // The throttle is still at 1; with following off, the next frame must not replace the 0.25 set
    // by hand.
    m.followThrottle = false;
    m.setAveragePowerRequested(0.25f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(m[0]->requestPower, 0.25f);

    // With one engine only index 0 exists; one past the end and a negative index both give null.
    engine::Log::StartCapture();
    EXPECT_EQ(m[1], nullptr);
    EXPECT_EQ(m[-1], nullptr);
    engine::Log::StopCapture();
}

}  // namespace
