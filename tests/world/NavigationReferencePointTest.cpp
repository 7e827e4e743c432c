// Reference points glued to a runway end, a named target or a geographic point, and waypoint
// guidance from the world manager's block.
#include <gtest/gtest.h>

#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_ReferencePoint.h"
#include "world/TW_WorldManager.h"
#include "tests/world/NavigationRegistries.h"

using namespace engine;

namespace {

// The fixture builds a runtime with a world manager fed by in-memory city, building and airport
// tables, plus an object set as its Airs, which becomes the parent of runway points. Tests place
// landing aids, tagged objects or waypoints by hand, ask the static creators or the navigation
// manager to resolve them, and compare the resulting positions, headings and names. Aids and
// target tags sit in static registries that outlive a runtime, so the guard member empties them
// around each test.
class NavigationWorldTest : public ::testing::Test {
protected:
    // Declared before the runtime, so the guard is built first and destroyed last: the airport
    // line is in memory before there is a world, and the final clearing runs after the runtime's
    // objects are gone.
    NavigationRegistries registries{kLibgLine};
    Runtime rt;
    TW_WorldManager* world = nullptr;
    SceneObject* airs = nullptr;

    void SetUp() override {
        Resources::AddMemoryText("tworld/data/cities", "");
        Resources::AddMemoryText("tworld/data/buildings", "");
        Log::SetQuiet(true);
        SceneObject& wo = rt.CreateObject("World");
        world = &wo.AddComponent<TW_WorldManager>();
        Log::SetQuiet(false);
        airs = &rt.CreateObject("Airs");
        world->Airs = airs;
    }
    TW_ILS& Aid(const std::string& id, int order, const Vec3& pos, float yaw) {
        SceneObject& o = rt.CreateObject("ILS" + id);
        // The object stays inactive until pose, ID and order are filled in, so the aid is not
        // switched on with blank values.
        o.SetActive(false);
        o.transform().SetPosition(pos);
        o.transform().SetEulerAngles({0, yaw, 0});
        auto& a = o.AddComponent<TW_ILS>();
        a.ILS_ID = id;
        a.runwayOrder = order;
        o.SetActive(true);
        return a;
    }
};

}  // namespace

TEST_F(NavigationWorldTest, RunwayPointTakesOnlyThatRunwaysAidsAndFollowsThem) {
    // Both IDs begin with LIBG_1, so a plain prefix match for runway 1 would accept them. Orders 0
    // and 1 make a complete pair, which leaves only the runway number to rule them out.
    Aid("LIBG_10_0", 0, {900, 0, 0}, 90);
    Aid("LIBG_10_1", 1, {900, 0, 3000}, 270);
    EXPECT_EQ(TW_ReferencePoint::CreateLinkedToILS("LIBG", 1, false, Vec3(0), Vec3(0), "x"), nullptr)
        << "runway 10's aids are not runway 1's";
    // Order 1 is created before order 0, so the choice of end below cannot rest on creation order.
    TW_ILS& far = Aid("LIBG_1_1", 1, {0, 0, 3000}, 180);
    EXPECT_EQ(TW_ReferencePoint::CreateLinkedToILS("LIBG", 1, false, Vec3(0), Vec3(0), "x"), nullptr)
        << "one aid is not a runway";
    Aid("LIBG_1_0", 0, {0, 0, 0}, 0);

    Transform* near = TW_ReferencePoint::CreateLinkedToILS("LIBG", 1, false, Vec3(0, 5, 0), Vec3(0), "a");
    // The flag picks the aid of order 1 instead of order 0. The second vector is a rotation added
    // to the aid's own: 180 + 10 gives the yaw of 190 checked below.
    Transform* back = TW_ReferencePoint::CreateLinkedToILS("LIBG", 1, true, Vec3(0), Vec3(0, 10, 0), "b");
    ASSERT_NE(near, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(near->sceneObject().name(), "ReferencePointTo_ILS_LIBG_1_0_a");
    EXPECT_EQ(back->sceneObject().name(), "ReferencePointTo_ILS_LIBG_1_1_b");
    EXPECT_EQ(near->parent(), &airs->transform());
    EXPECT_NEAR(Distance(near->position(), Vec3(0, 5, 0)), 0, 1e-3);
    EXPECT_NEAR(Distance(back->position(), Vec3(0, 0, 3000)), 0, 1e-3);
    EXPECT_NEAR(back->eulerAngles().y, 190, 1e-3);

    // The default form: runway 0 does not exist here.
    EXPECT_EQ(TW_ReferencePoint::CreateLinkedToILS("LIBG", false, "c"), nullptr);

    // The aid moves (a shift of the world): the point follows at its next period.
    far.transform().SetPosition({100, 0, 3000});
    // 30 frames of 0.02 s make 0.6 s, which must cover at least one period of the follower.
    rt.Frames(30, 0.02f);
    EXPECT_NEAR(Distance(back->position(), Vec3(100, 0, 3000)), 0, 1e-3);
}

TEST_F(NavigationWorldTest, TargetAndWorldPoints) {
    EXPECT_EQ(TW_ReferencePoint::CreateLinkedToTargetTag("Carrier", Vec3(0), "s"), nullptr);
    SceneObject& ship = rt.CreateObject("Carrier");
    ship.SetActive(false);
    ship.transform().SetPosition({10, 0, 20});
    ship.AddComponent<TargetTag>().Name = "CVN-Other-Name";  // found by object name, not tag name
    ship.SetActive(true);
    Transform* onShip = TW_ReferencePoint::CreateLinkedToTargetTag("Carrier", Vec3(0, 3, 0), "s");
    ASSERT_NE(onShip, nullptr);
    EXPECT_EQ(onShip->sceneObject().name(), "ReferencePointTo_IDENT_Carrier_s");
    EXPECT_NEAR(Distance(onShip->position(), Vec3(10, 3, 20)), 0, 1e-3);

    Transform* coord = TW_ReferencePoint::CreateLinkedToWorldPoint(44.5f, 9.7f, 120.9f, 30, "scope");
    ASSERT_NE(coord, nullptr);
    // The name puts the second argument first and cuts fractions off instead of rounding: 9.7
    // becomes 9 and 120.9 becomes 120.
    EXPECT_EQ(coord->sceneObject().name(), "ReferencePointTo_Coord_9_44_120_scope");
    EXPECT_NEAR(coord->eulerAngles().y, 30, 1e-3);
    EXPECT_NEAR(coord->position().y, 120.9f, 1e-3);  // no terrain mode yet: the point's height only
}

TEST_F(NavigationWorldTest, WaypointsOfTheBlockByIdentOrUidWithGreatCircleGuidance) {
    rt.CreateObject("StateManager").AddComponent<StateManager>();
    auto& nav = rt.CreateObject("Navigation").AddComponent<TW_NavigationManager>();
    // Coordinates take the longitude first, the reverse of CreateLinkedToWorldPoint's order. Both
    // waypoints share the ident TAR, so a search by ident has to settle on the earlier entry.
    auto fix = std::make_shared<TW_Waypoint>("WPFTAR", "TAR", "F", TW_Coordinate(17.2f, 40.4f));
    auto other = std::make_shared<TW_Waypoint>("WPVTAR2", "TAR", "V", TW_Coordinate(17.3f, 40.6f));
    world->Waypoints = {fix, other};
    world->CurrentLatitude = 40.0f;
    world->CurrentLongitude = 17.0f;

    nav.SetTarget("TAR");
    EXPECT_EQ(nav.CurrentWaypoint(), fix);  // the ident first
    EXPECT_EQ(nav.CurrentIdent(), "WPFTAR");
    const TW_NavigationState& s = nav.NavigationState;
    const TW_Coordinate here(17.0f, 40.0f);
    EXPECT_NEAR(s.Distance, 1000 * (here - *fix), 1);
    EXPECT_NEAR(s.Heading, TW_Coordinate::TargetHeading(here, *fix), 1e-3);
    // The waypoint lies 0.2° east and 0.4° north, so the heading must be positive; the check above
    // alone would pass if the helper gave zero on both sides.
    EXPECT_GT(s.Heading, 0);

    nav.SetTarget("WPVTAR2");
    EXPECT_EQ(nav.CurrentWaypoint(), other);

    // A tag of the waypoint's name that goes away: the identifier falls back on the block's
    // waypoint of that ident.
    SceneObject& o = rt.CreateObject("LIBG");
    o.SetActive(false);
    o.AddComponent<TargetTag>().Name = "LIBG";
    o.SetActive(true);
    auto airportPoint = std::make_shared<TW_Waypoint>("WPXLIBG", "LIBG", "X", TW_Coordinate(17.4f, 40.5f));
    world->Waypoints.push_back(airportPoint);
    nav.UpdateEvery();
    nav.SetTarget("LIBG");
    // The block now holds a waypoint with the same ident, yet the live tag wins.
    ASSERT_NE(nav.CurrentTargetTag(), nullptr);
    rt.Destroy(&o);
    rt.Frame(0.02f);
    nav.UpdateEvery();
    EXPECT_EQ(nav.CurrentWaypoint(), airportPoint);
    EXPECT_TRUE(nav.NavigationState.IsAirport);
}
