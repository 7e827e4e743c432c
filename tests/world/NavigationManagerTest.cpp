// The navigation manager: selecting targets by tag, identifier and waypoint, cycling aids and
// waypoint tags, the periodic reconciling of the target list, and the per-frame guidance.
#include <gtest/gtest.h>

#include <cmath>

#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "world/TW_AccurateILSCalculator.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_NavigationTarget.h"
#include "tests/world/NavigationRegistries.h"

using namespace engine;

namespace {

class NavigationManagerTest : public ::testing::Test {
protected:
    NavigationRegistries registries{
        std::string(kLibgLine) + "2;LICC;Catania Fontanarossa Airport;37.4668;15.0664;EU;IT;Catania;76;7989\n"};
    Runtime rt;
    StateManager* telemetry = nullptr;
    TW_NavigationManager* nav = nullptr;

    void SetUp() override {
        telemetry = &rt.CreateObject("StateManager").AddComponent<StateManager>();
        nav = &rt.CreateObject("NavigationManager").AddComponent<TW_NavigationManager>();
    }
    TargetTag& Tag(const std::string& name, const Vec3& pos = Vec3(0), bool waypoint = true) {
        SceneObject& o = rt.CreateObject(name);
        o.SetActive(false);
        o.transform().SetPosition(pos);
        auto& t = o.AddComponent<TargetTag>();
        t.Name = name;
        t.IsWaypoint = waypoint;
        o.SetActive(true);
        return t;
    }
    TW_ILS& Aid(TargetTag& tag, const std::string& id, int order, const Vec3& local = Vec3(0), float yaw = 0) {
        SceneObject& o = tag.sceneObject().CreateChild("ILS" + id);
        o.SetActive(false);
        o.transform().SetLocalPosition(local);
        o.transform().SetLocalEulerAngles({0, yaw, 0});
        auto& a = o.AddComponent<TW_ILS>();
        a.ILS_ID = id;
        a.runwayOrder = order;
        a.runwayIdent = "R" + std::to_string(order);
        o.SetActive(true);
        return a;
    }
    std::string AidId() const { return nav->CurrentILS() ? nav->CurrentILS()->ILS_ID : "-"; }
    std::string TagName() const { return nav->CurrentTargetTag() ? nav->CurrentTargetTag()->Name : "-"; }
};

}  // namespace

TEST_F(NavigationManagerTest, NextTargetCyclesTheAidsThenMovesOnAndWraps) {
    TargetTag& base = Tag("LIBG");
    Aid(base, "LIBG_0_1", 1);
    Aid(base, "LIBG_0_0", 0);
    nav->UpdateEvery();
    nav->SetTargetTag(&base);
    ASSERT_EQ(nav->ILSs.size(), 2u);
    EXPECT_EQ(AidId(), "LIBG_0_0");  // ordered by runwayOrder, not by creation

    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        nav->NextTargetTag();
        seen.push_back(TagName() + "/" + AidId());
    }
    // The only waypoint tag: the aid wraps and the same tag is selected again.
    EXPECT_EQ(seen, (std::vector<std::string>{"LIBG/LIBG_0_1", "LIBG/LIBG_0_0", "LIBG/LIBG_0_1"}));
}

TEST_F(NavigationManagerTest, NextTargetScansForWaypointTagsFromAfterTheCurrentOne) {
    TargetTag& a = Tag("A");
    Tag("B", Vec3(0, 0, 50000), false);  // too far to latch
    TargetTag& c = Tag("C");
    nav->UpdateEvery();
    ASSERT_EQ(nav->TargetTags.size(), 3u);

    nav->SetTargetTag(&a);
    nav->NextTargetTag();
    EXPECT_EQ(TagName(), "C");  // B is no waypoint tag
    nav->NextTargetTag();
    EXPECT_EQ(TagName(), "A");  // from the last one the scan starts over

    // A current tag that is not in the list: the scan starts at the first one.
    TargetTag& outside = Tag("Outside");
    nav->SetTargetTag(&outside);
    nav->NextTargetTag();
    EXPECT_EQ(TagName(), "A");

    // No waypoint tag at all: no target.
    a.IsWaypoint = c.IsWaypoint = false;
    nav->NextTargetTag();
    EXPECT_EQ(nav->CurrentTargetTag(), nullptr);
    EXPECT_EQ(nav->CurrentIdent(), "");
}

TEST_F(NavigationManagerTest, TagsLatchAsWaypointsStrictlyInsideTheirDistance) {
    telemetry->AircraftPosition = Vec3(0, 0, 0);
    TargetTag& inside = Tag("Inside", Vec3(9999, 0, 0), false);
    TargetTag& edge = Tag("Edge", Vec3(0, 0, 10000), false);
    TargetTag& off = Tag("Off", Vec3(0, 0, 5000), false);
    off.SetEnabled(false);  // disabled tags are skipped
    nav->UpdateEvery();
    EXPECT_TRUE(inside.IsWaypoint);
    EXPECT_FALSE(edge.IsWaypoint);
    EXPECT_EQ(nav->TargetTags.size(), 2u);

    // It stays latched when the vehicle goes away again.
    telemetry->AircraftPosition = Vec3(-90000, 0, 0);
    nav->UpdateEvery();
    EXPECT_TRUE(inside.IsWaypoint);
}

TEST_F(NavigationManagerTest, ClearingClearsAndAReCreatedTargetIsPickedUpAgain) {
    TargetTag& ship = Tag("Ship");
    nav->UpdateEvery();
    nav->SetTarget("Ship");
    EXPECT_EQ(TagName(), "Ship");
    EXPECT_EQ(nav->CurrentIdent(), "Ship");

    // The target object is destroyed and made again: the identifier finds the new one.
    rt.Destroy(&ship.sceneObject());
    TargetTag& again = Tag("Ship");
    rt.Frame(0.02f);
    EXPECT_EQ(nav->CurrentTargetTag(), nullptr);
    nav->UpdateEvery();
    EXPECT_EQ(nav->CurrentTargetTag(), &again);
    EXPECT_EQ(nav->TargetTags.size(), 1u);

    // Gone for good: the next update finds no waypoint of that name and forgets it.
    rt.Destroy(&again.sceneObject());
    rt.Frame(0.02f);
    nav->UpdateEvery();
    EXPECT_EQ(nav->CurrentIdent(), "");
    Tag("Ship");
    nav->UpdateEvery();
    EXPECT_EQ(nav->CurrentTargetTag(), nullptr);
    nav->SetTarget("Ship");

    // Selecting no tag is no target, and stays so.
    nav->SetTargetTag(nullptr);
    EXPECT_EQ(nav->CurrentIdent(), "");
    nav->UpdateEvery();
    EXPECT_EQ(nav->CurrentTargetTag(), nullptr);
    EXPECT_EQ(nav->NavigationState.Ident, "");
}

TEST_F(NavigationManagerTest, AnUnknownIdentifierLeavesNoTarget) {
    TargetTag& ship = Tag("Ship", Vec3(0, 0, 1000));
    nav->UpdateEvery();
    nav->SetTarget("Ship");
    rt.Frame(0.02f);
    EXPECT_EQ(nav->NavigationState.Ident, "Ship");

    nav->SetTarget("NOWHERE");
    EXPECT_EQ(nav->CurrentTargetTag(), nullptr);
    EXPECT_EQ(nav->CurrentWaypoint(), nullptr);
    nav->UpdateEvery();
    rt.Frame(0.02f);
    EXPECT_EQ(nav->CurrentTargetTag(), nullptr);
    EXPECT_EQ(nav->NavigationState.Ident, "");
    EXPECT_EQ(nav->NavigationState.Distance, 0);
    EXPECT_TRUE(ship.IsWaypoint);
}

TEST_F(NavigationManagerTest, AnAirportWithATagOfItsNameIsTheTagWithItsAids) {
    TargetTag& base = Tag("LIBG");
    Aid(base, "LIBG_0_1", 1);
    Aid(base, "LIBG_0_0", 0);
    nav->UpdateEvery();
    nav->SetTarget("LIBG");
    EXPECT_EQ(TagName(), "LIBG");
    EXPECT_EQ(AidId(), "LIBG_0_0");

    // Again the same identifier: nothing changes (the chosen aid stays).
    nav->NextILS();
    nav->SetTarget("LIBG");
    EXPECT_EQ(AidId(), "LIBG_0_1");

    // A stored target with an aid index.
    nav->SetTargetTag(nullptr);
    nav->SetTarget(TW_NavigationTarget("LIBG", 1));
    EXPECT_EQ(AidId(), "LIBG_0_1");
}

TEST_F(NavigationManagerTest, AnAirportWithoutATagIsAWaypointThatKeepsTheLandingFields) {
    TargetTag& ship = Tag("Ship", Vec3(0, 0, 1000));
    Aid(ship, "SHIP_0_0", 0);
    nav->UpdateEvery();
    nav->SetTarget("Ship");
    rt.Frame(0.02f);
    EXPECT_TRUE(nav->NavigationState.isILSAvailable);

    nav->SetTarget("LICC");
    ASSERT_NE(nav->CurrentWaypoint(), nullptr);
    EXPECT_EQ(nav->CurrentTargetTag(), nullptr);
    EXPECT_EQ(nav->CurrentIdent(), "LICC");
    const TW_NavigationState& s = nav->NavigationState;
    EXPECT_TRUE(s.IsAirport);
    EXPECT_EQ(s.Ident, "LICC");
    EXPECT_EQ(s.Description, "LICC");
    EXPECT_EQ(s.VAngle, 0);
    EXPECT_EQ(s.Orientation, Vec3(0));
    EXPECT_TRUE(s.isILSAvailable);  // waypoints leave the landing fields as they were

    auto fix = std::make_shared<TW_Waypoint>("WPFTAR", "TAR", "F", TW_Coordinate(17.2f, 40.4f));
    nav->SetWaypoint(fix);
    EXPECT_EQ(nav->CurrentIdent(), "WPFTAR");
    EXPECT_FALSE(s.IsAirport);
    EXPECT_EQ(s.Description, fix->Description() + "\nTAR");
}

TEST_F(NavigationManagerTest, SimpleGuidanceGivesElevationAndOffsetFromTheApproachHeading) {
    TargetTag& base = Tag("LIBG");
    Aid(base, "LIBG_0_0", 0, Vec3(0), 0);  // approach heading north
    nav->UpdateEvery();
    nav->SetTarget("LIBG");

    telemetry->AircraftPosition = Vec3(0, 100, -1000);
    rt.Frame(0.02f);
    const TW_NavigationState& s = nav->NavigationState;
    EXPECT_TRUE(s.isILSAvailable);
    EXPECT_EQ(s.Description, "LIBG");
    EXPECT_NEAR(s.VAngle, std::atan(0.1f) * kRad2Deg, 1e-3);
    EXPECT_NEAR(s.HAngle, 0, 1e-3);
    EXPECT_NEAR(s.Heading, 0, 1e-3);
    EXPECT_NEAR(s.Distance, std::sqrt(1000.0f * 1000 + 100 * 100), 0.01);

    // East of the centre line the aid lies left of north: the approach heading is to the right.
    telemetry->AircraftPosition = Vec3(100, 100, -1000);
    rt.Frame(0.02f);
    EXPECT_NEAR(s.Heading, -std::atan(0.1f) * kRad2Deg, 1e-3);
    EXPECT_NEAR(s.HAngle, std::atan(0.1f) * kRad2Deg, 1e-3);
}

TEST_F(NavigationManagerTest, PreciseGuidancePlacesTheCalculatorOnTheSelectedAid) {
    SceneObject& calcObj = rt.CreateObject("ILSCalculator");
    Camera& cam = calcObj.AddComponent<Camera>();
    cam.farClipPlane = 20000;
    cam.nearClipPlane = 300;
    nav->AccurateILSCalculator = &calcObj.AddComponent<TW_AccurateILSCalculator>();

    TargetTag& base = Tag("LIBG", Vec3(500, 0, 0));
    Aid(base, "LIBG_0_0", 0, Vec3(0), 0);
    Aid(base, "LIBG_0_1", 1, Vec3(0, 0, 3000), 180);
    nav->UpdateEvery();
    nav->SetTarget("LIBG");
    nav->NextILS();  // the far end, approach heading south

    telemetry->AircraftPosition = Vec3(500, 185, 5000);
    rt.Frame(0.02f);
    const TW_NavigationState& s = nav->NavigationState;
    EXPECT_EQ(s.Description, "Runway R1\nLIBG");
    EXPECT_NEAR(Distance(calcObj.transform().position(), Vec3(500, 10, 3000)), 0, 1e-3);
    EXPECT_NEAR(calcObj.transform().eulerAngles().y, 0, 1e-3);  // looking north, out along the approach
    EXPECT_NEAR(s.Orientation.y, 180, 1e-3);
    EXPECT_TRUE(s.isTo);
    EXPECT_TRUE(s.isInRange);
    EXPECT_NEAR(s.Heading, 180, 1e-3);  // the guidance point lies due south of the vehicle
    EXPECT_NEAR(s.Distance, Distance(Vec3(500, 185, 5000), Vec3(500, 10, 3000)), 0.01);
}
