// Landing aids and the precise guidance: the registry, the runway lookup, the projection's
// needles, range and alignment flags, glide-path altitude and approach speed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "world/TW_AccurateILSCalculator.h"
#include "world/TW_ILS.h"
#include "world/TW_NavigationState.h"
#include "world/TW_NavigationTarget.h"

using namespace engine;

namespace {

TW_ILS& MakeAid(Runtime& rt, const std::string& id, int order = 0, SceneObject* parent = nullptr) {
    SceneObject& o = parent ? parent->CreateChild("ILS_" + id) : rt.CreateObject("ILS_" + id);
    o.SetActive(false);
    auto& aid = o.AddComponent<TW_ILS>();
    aid.ILS_ID = id;
    aid.runwayOrder = order;
    o.SetActive(true);
    return aid;
}

std::vector<std::string> Ids(const std::vector<TW_ILS*>& aids) {
    std::vector<std::string> out;
    for (auto* a : aids) out.push_back(a->ILS_ID);
    return out;
}

// An aid at the origin for an approach heading north (+z); the calculator sits as the
// navigation manager places it: 10 m above the aid, turned back along the approach, 5 deg up.
struct Approach : ::testing::Test {
    Runtime rt;
    SceneObject& calcObj = rt.CreateObject("ILSCalculator");
    Camera& cam = calcObj.AddComponent<Camera>();
    TW_AccurateILSCalculator& calc = calcObj.AddComponent<TW_AccurateILSCalculator>();
    TW_NavigationState state;

    Approach() {
        TW_ILS::AllILSs.clear();
        cam.fieldOfView = 30;
        cam.nearClipPlane = 300;
        cam.farClipPlane = 20000;
        calcObj.transform().SetPosition({0, 10, 0});
        calcObj.transform().SetEulerAngles({-5, 180, 0});
    }
    ~Approach() override { TW_ILS::AllILSs.clear(); }

    Vec3 Axis() const { return calcObj.transform().forward(); }
    Vec3 OnAxis(float depth) const { return calcObj.transform().position() + Axis() * depth; }

    void Run(const Vec3& pos, const Vec3& forward, float frameTime = 10) {
        TW_AccurateILSCalculator::Vehicle v;
        v.position = v.telemetryPosition = pos;
        v.forward = Normalize(forward);
        v.altitude = pos.y;  // flat ground at height 0
        v.stallSpeed = 60;
        v.stableFlight = 250;
        calc.Calculate(state, v, frameTime);
    }
};

}  // namespace

TEST(NavigationRecords, TargetFromIdentOrWaypointAndStateText) {
    TW_NavigationTarget byName("CVN", 1);
    EXPECT_EQ(byName.uid, "CVN");
    EXPECT_EQ(byName.Ident, "CVN");
    EXPECT_EQ(byName.ILSIndex, 1);
    EXPECT_EQ(byName.Waypoint, nullptr);

    auto wp = std::make_shared<TW_Waypoint>("WPXLIBG", "LIBG", "X", TW_Coordinate(17.0f, 40.5f));
    TW_NavigationTarget byPoint(wp);
    EXPECT_EQ(byPoint.uid, "WPXLIBG");
    EXPECT_EQ(byPoint.Ident, "LIBG");
    EXPECT_EQ(byPoint.ILSIndex, 0);
    EXPECT_EQ(byPoint.Waypoint, wp);

    TW_NavigationState s;
    s.Ident = "LIBG";
    s.isInRange = true;
    s.VAngle = 0.5f;
    s.HAngle = -0.25f;
    s.targetSpeed = 0.514444f * 140;
    s.targetAltitude = 0.3048f * 1500;
    EXPECT_EQ(s.ToString(),
              "[Target:LIBG ILSState:isAirportIstantiate:False inRange:True isAlignedForLanding:False "
              "vAngle:0.5 hAngle:-0.25 TargetSpeed:140 TargetAlt:1500 ]");
}

TEST(LandingAids, RegistryKeepsTheLatestOfAnIdAndForgetsDestroyedAids) {
    Runtime rt;
    TW_ILS::AllILSs.clear();
    TW_ILS& first = MakeAid(rt, "LIBG_0_0");
    MakeAid(rt, "LIBG_0_1", 1);
    TW_ILS& again = MakeAid(rt, "LIBG_0_0");
    ASSERT_EQ(TW_ILS::AllILSs.size(), 2u);
    EXPECT_EQ(TW_ILS::Find("LIBG_0_0"), &again);
    EXPECT_NE(TW_ILS::Find("LIBG_0_0"), &first);

    // Disabling keeps an aid registered; destroying removes it (the replaced one stays out).
    again.SetEnabled(false);
    EXPECT_EQ(TW_ILS::Find("LIBG_0_0"), &again);
    rt.Destroy(&again.sceneObject());
    rt.Frame(0.02f);
    EXPECT_EQ(TW_ILS::Find("LIBG_0_0"), nullptr);
    EXPECT_EQ(Ids(TW_ILS::RunwayAids("LIBG", 0)), std::vector<std::string>{"LIBG_0_1"});
    TW_ILS::AllILSs.clear();
}

TEST(LandingAids, RunwayLookupMatchesTheWholeRunwayIndexAndOrdersByRunwayOrder) {
    Runtime rt;
    TW_ILS::AllILSs.clear();
    MakeAid(rt, "LIBG_10_0", 0);
    MakeAid(rt, "LIBG_1_b", 1);
    MakeAid(rt, "LIBG_1_a", 0);
    MakeAid(rt, "LIBGX_1_0", 0);
    MakeAid(rt, "LIBG_1", 2);
    EXPECT_EQ(Ids(TW_ILS::RunwayAids("LIBG", 1)), (std::vector<std::string>{"LIBG_1_a", "LIBG_1_b", "LIBG_1"}));
    EXPECT_EQ(Ids(TW_ILS::RunwayAids("LIBG", 10)), std::vector<std::string>{"LIBG_10_0"});
    EXPECT_TRUE(TW_ILS::RunwayAids("LIBG", 2).empty());
    EXPECT_FALSE(TW_ILS::IsOfRunway("LIBG_12", "LIBG", 1));
    EXPECT_FALSE(TW_ILS::IsOfRunway("LIBG", "LIBG", 1));
    TW_ILS::AllILSs.clear();
}

TEST_F(Approach, OnTheAxisHeadingInIsCentredInRangeAndAligned) {
    const Vec3 p = OnAxis(2000);
    Run(p, {0, -0.087f, 1});
    EXPECT_NEAR(state.VAngle, 0, 1e-3);
    EXPECT_NEAR(state.HAngle, 0, 1e-3);
    EXPECT_TRUE(state.isTo);
    EXPECT_TRUE(state.isInRange);
    EXPECT_TRUE(state.isAlignedForLanding);
    EXPECT_NEAR(state.targetAltitude, p.y, 0.5);  // on the glide path
    EXPECT_NEAR(state.Distance, 2000, 0.5);
    EXPECT_NEAR(state.Heading, 0, 1e-3);  // the calculator lies due north
    EXPECT_EQ(state.Position, calcObj.transform().position());

    Run(p, {0, 0, -1});  // heading away
    EXPECT_FALSE(state.isAlignedForLanding);
    EXPECT_TRUE(state.isInRange);
}

TEST_F(Approach, NeedlesAndGlideAltitudeOffTheAxis) {
    struct Case {
        const char* name;
        Vec3 offset;
        int vSign, hSign;
    };
    // Landing northward, east is the pilot's right; the view looks south, so it is the view's left.
    const Case cases[] = {{"right", {100, 0, 0}, -1, 0},
                          {"left", {-100, 0, 0}, 1, 0},
                          {"high", {0, 60, 0}, 0, -1},
                          {"low", {0, -60, 0}, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 axis = OnAxis(2000);
        state = {};
        Run(axis + c.offset, {0, 0, 1});
        auto sign = [](float v) { return std::fabs(v) < 1e-3f ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(state.VAngle), c.vSign) << state.VAngle;
        EXPECT_EQ(sign(state.HAngle), c.hSign) << state.HAngle;
        EXPECT_LE(std::fabs(state.VAngle), 1);
        // Whatever the offset, the glide altitude is the axis height there (flat ground).
        EXPECT_NEAR(state.targetAltitude, axis.y, 6);
        EXPECT_TRUE(state.isInRange);
    }
    // Far off to one side the needle pins at full scale.
    Run(OnAxis(2000) + Vec3(3000, 0, 0), {0, 0, 1});
    EXPECT_FLOAT_EQ(state.VAngle, -1);
}

TEST_F(Approach, BeyondTheRunwayAndTheApproachSpeedLaw) {
    Run(OnAxis(-4000), {0, 0, 1});
    EXPECT_TRUE(state.isInRange);
    EXPECT_FALSE(state.isTo);
    EXPECT_FALSE(state.isAlignedForLanding);
    Run(OnAxis(-1000), {0, 0, 1});  // just past the runway, still on the landing heading
    EXPECT_FALSE(state.isInRange);
    EXPECT_FALSE(state.isTo);
    EXPECT_TRUE(state.isAlignedForLanding);
    Run(OnAxis(-1000), {0, 0, -1});  // turned round
    EXPECT_FALSE(state.isAlignedForLanding);

    Run(OnAxis(0.001f), {0, 0, 1});
    EXPECT_NEAR(state.targetSpeed, 1.3f * 60, 0.01);
    Run(OnAxis(19999.9f), {0, 0, 1});
    EXPECT_NEAR(state.targetSpeed, 250, 0.01);
    Run(OnAxis(10000), {0, 0, 1});
    EXPECT_NEAR(state.targetSpeed, (78 + 250) / 2.0f, 0.01);
}

TEST_F(Approach, GlideAltitudeIsSmoothedByTheFrameTime) {
    state.targetAltitude = 0;
    const Vec3 p = OnAxis(2000);
    Run(p, {0, 0, 1}, 0.5f);  // a step of 0.35 of the way
    EXPECT_NEAR(state.targetAltitude, 0.35f * p.y, 0.5);
    Run(p, {0, 0, 1}, 0.5f);
    EXPECT_NEAR(state.targetAltitude, (1 - 0.65f * 0.65f) * p.y, 0.5);
}
