// Raycasts, sphere casts and overlaps: layer masks, triggers, hits from below, limits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// GoogleTest builds this fixture anew for each test. The queries are static calls that name no
// scene; what they find is what the test put into rt.
struct PhysicsQueryTest : ::testing::Test {
    Runtime rt;

    // The box is 1 m thick and centred on y, so its faces lie at y - 0.5 and y + 0.5: a slab at y
    // = 10 is hit from above at 10.5.
    SceneObject& Slab(const char* name, int layer, float y, bool trigger = false) {
        SceneObject& o = rt.CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition({0, y, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize({100, 1, 100});
        box.SetTrigger(trigger);
        return o;
    }
    // A 65 × 65 tile of 10 m cells from (-320, -320), rolling hills between 20 and 60 m.
    SceneObject& Terrain() {
        SceneObject& t = rt.CreateObject("Terrain");
        t.SetLayer(15);
        t.transform().SetPosition({-320, 0, -320});
        // 65 samples a side make 64 cells, 640 m, so the tile ends at 320 and the origin falls on
        // sample (32, 32), about 40.2 m high. Heights go row by row along x.
        std::vector<float> h(65 * 65);
        for (int z = 0; z < 65; ++z)
            for (int x = 0; x < 65; ++x) h[z * 65 + x] = 40 + 20 * std::sin(x * 0.2f) * std::cos(z * 0.15f);
        EXPECT_TRUE(t.AddComponent<HeightfieldCollider>().SetHeights(65, 65, h, {10, 10}));
        return t;
    }
};

}  // namespace

TEST_F(PhysicsQueryTest, LayerMasksChooseWhatTheRaySees) {
    Terrain();
    Slab("Ocean", 4, 0, true);  // the sea is a trigger and rays still find it
    Slab("Canopy", 13, 70);
    Slab("Cloud", 0, 90);
    struct Case {
        uint32_t mask;
        const char* expected;
    };
    // Bit n admits layer n, and the nearest admitted surface wins. Going down, the ray meets Cloud
    // at 90.5, Canopy at 70.5, Terrain near 40.2 and Ocean at 0.5. 0x8010 admits layers 15 and 4,
    // so Terrain hides Ocean; 40960 is 0xA000, layers 15 and 13, so Canopy comes first.
    const Case cases[] = {{0x8000, "Terrain"}, {0x8010, "Terrain"}, {40960, "Canopy"}, {kAllLayers, "Cloud"}, {0x10, "Ocean"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 200, 0}, {0, -1, 0}, hit, 1000, c.mask));
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, 200 - hit.point.y, 1e-3f);
    }
    EXPECT_FALSE(Physics::Raycast({0, 200, 0}, {0, -1, 0}, 1000, 1u << 7));
    // Below the hills the sea is what a water-and-terrain ray finds, unless triggers are left out.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 1000, 0x8010));
    EXPECT_EQ(hit.collider->name(), "Ocean");
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 1000, 0x8010, QueryTriggers::Ignore));
    // The global switch decides for queries that pass no trigger argument; the Collide passed in
    // the last check overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 1000, 0x8010));
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 1000, 0x8010, QueryTriggers::Collide));
}

TEST_F(PhysicsQueryTest, RaysFromBelowHitTheSurfaceAbove) {
    Terrain();
    RaycastHit down, up;
    // The point falls inside a cell, not on a sample, so both rays must agree on an interpolated
    // height.
    ASSERT_TRUE(Physics::Raycast({33, 500, -71}, {0, -1, 0}, down, 1000, 0x8000));
    ASSERT_TRUE(Physics::Raycast({33, 0, -71}, {0, 1, 0}, up, 1000, 0x8000));
    EXPECT_NEAR(up.point.y, down.point.y, 1e-2f);
    EXPECT_GT(down.normal.y, 0.5f);
    EXPECT_LT(up.normal.y, -0.5f);  // the normal faces the ray

    // A one-sided mesh too: a single triangle facing up, hit from underneath.
    SceneObject& roof = rt.CreateObject("Roof");
    roof.transform().SetPosition({1000, 5, 0});
    // The index order 0, 2, 1 makes (v2 - v0) × (v1 - v0) point to +y. At x = 1000 the roof is
    // clear of the terrain, which matters because the next ray passes no mask.
    roof.AddComponent<MeshCollider>().SetMesh({{-10, 0, -10}, {10, 0, -10}, {0, 0, 10}}, {0, 2, 1});
    ASSERT_TRUE(Physics::Raycast({1000, 0, 0}, {0, 1, 0}, up));
    EXPECT_EQ(up.collider->name(), "Roof");
    EXPECT_NEAR(up.distance, 5, 1e-3f);
}

TEST_F(PhysicsQueryTest, DistanceLimitsAllHitsAndSphereCasts) {
    Slab("Low", 0, 0);
    Slab("High", 0, 10);
    RaycastHit hit;
    // High's top is at 10.5, so the surface is 9.5 m away: a limit of 9.4 falls short and 9.6
    // reaches. A direction of length 2 changes neither limit nor distance.
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit, 9.4f));
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -2, 0}, hit, 9.6f));  // the direction need not be unit
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, 0, 0}, hit));

    auto all = Physics::RaycastAll({0, 20, 0}, {0, -1, 0}, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "High");
    EXPECT_EQ(all[1].collider->name(), "Low");
    EXPECT_NEAR(all[1].distance, 19.5f, 1e-3f);

    ASSERT_TRUE(Physics::SphereCast({0, 20, 0}, 2, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider->name(), "High");
    // The distance is how far the centre travels: it stops one radius above the face, at 7.5,
    // while the hit point lies on the face itself.
    EXPECT_NEAR(hit.distance, 20 - 10.5f - 2, 0.02f);
    EXPECT_NEAR(hit.point.y, 10.5f, 0.02f);

    // At y = 11 the sphere spans 10 to 12 and dips into High, which fills 9.5 to 10.5; at y = 5 it
    // fits in the gap above Low.
    auto near = Physics::OverlapSphere({0, 11, 0}, 1);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->name(), "High");
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1).empty());
    EXPECT_TRUE(Physics::Linecast({0, 20, 0}, {0, 5, 0}));
    EXPECT_FALSE(Physics::Linecast({0, 20, 0}, {0, 12, 0}));
}

TEST_F(PhysicsQueryTest, HitsNameTheColliderOfACompoundBodyOnItsOwnLayer) {
    SceneObject& craft = rt.CreateObject("Craft");
    craft.transform().SetPosition({0, 0, 0});
    auto& body = craft.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    SceneObject& hull = craft.CreateChild("Hull");
    hull.SetLayer(8);
    hull.AddComponent<BoxCollider>();
    SceneObject& mast = craft.CreateChild("Mast");
    mast.SetLayer(13);
    mast.transform().SetLocalPosition({0, 3, 0});
    mast.AddComponent<BoxCollider>();
    RaycastHit hit;
    // Mast stands above Hull and would be met first, so this hit shows the mask sifting the child
    // colliders of one body.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, 1u << 8));
    EXPECT_EQ(hit.collider->name(), "Hull");
    EXPECT_EQ(hit.rigidbody.get(), &body);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider->name(), "Mast");
    EXPECT_EQ(hit.sceneObject(), &mast);
    // The collider's own ray sees only itself.
    ASSERT_TRUE(hull.GetComponent<BoxCollider>()->Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, StaticCollidersMovedByCodeFollowAtTheNextStepOrOnRequest) {
    SceneObject& slab = Slab("Slab", 0, 0);
    RaycastHit hit;
    slab.transform().SetPosition({0, 5, 0});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
    slab.transform().SetPosition({0, 8, 0});
    // No SyncTransforms here: the frame itself has to pick up the move.
    rt.Frame(0.02f);
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 8.5f, 1e-3f);
    // A collider that is disabled is gone from queries at once.
    slab.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, -1, 0}));
}

TEST_F(PhysicsQueryTest, BadHeightfieldsAreRefused) {
    SceneObject& t = rt.CreateObject("T");
    auto& field = t.AddComponent<HeightfieldCollider>();
    // Refused in turn: a side with one sample, which makes no cell; 8 heights for a 3 × 3 grid; a
    // cell size of zero; a height that is NaN.
    EXPECT_FALSE(field.SetHeights(1, 5, std::vector<float>(5), {1, 1}));
    EXPECT_FALSE(field.SetHeights(3, 3, std::vector<float>(8), {1, 1}));
    EXPECT_FALSE(field.SetHeights(2, 2, std::vector<float>(4), {0, 1}));
    EXPECT_FALSE(field.SetHeights(2, 2, {0, 1, NAN, 0}, {1, 1}));
    // The same component still takes good data after the refusals. Two samples a side make one 4 m
    // cell, so x = 2 is over it and x = 5 is past its edge.
    EXPECT_TRUE(field.SetHeights(2, 2, {0, 0, 0, 0}, {4, 4}));
    EXPECT_TRUE(Physics::Raycast({2, 1, 2}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({5, 1, 2}, {0, -1, 0}));
    EXPECT_FALSE(t.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}}, {0, 0, 1}));
}

TEST_F(PhysicsQueryTest, ShortRaysJustOverALongSlabHitItsFace) {
    // A runway slab: 45 m wide, 2 m thick, 2.5 km long, turned to its heading, top face at 90.08 m.
    SceneObject& runway = rt.CreateObject("Runway");
    runway.transform().SetPosition({1200, 90.08f, -800});
    runway.transform().SetEulerAngles({0, 37, 0});
    auto& box = runway.AddComponent<BoxCollider>();
    box.SetSize({45, 2, 2500});
    // Lowering the centre by half the thickness puts the top face at local y = 0, so a local
    // height is the height over the face.
    box.SetCenter({0, -1, 0});
    rt.Frame(0.02f);
    // A wheel's probe is under a metre long and starts a few centimetres to a metre over the face.
    for (float over : {0.03f, 0.3f, 0.7f})
        for (float along : {0.0f, 300.0f, -1100.0f}) {
            // Turning about y leaves up unchanged, so over is also the world distance straight
            // down. The offsets along stay within the half length of 1250 m.
            const Vec3 origin = runway.transform().TransformPoint({0, over, along});
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(origin, {0, -1, 0}, hit, 0.8f)) << over << " m over, " << along << " m along";
            EXPECT_EQ(hit.collider->name(), "Runway");
            EXPECT_NEAR(hit.distance, over, 1e-3f);
        }
    RaycastHit hit;
    const Vec3 high = runway.transform().TransformPoint({0, 0.9f, 0});
    EXPECT_FALSE(Physics::Raycast(high, {0, -1, 0}, hit, 0.8f)) << "the face is beyond the reach";
    // The bottom face is 1.5 m below this start, out of the 0.8 m reach, so it cannot be hit
    // either.
    const Vec3 inside = runway.transform().TransformPoint({0, -0.5f, 0});
    EXPECT_FALSE(Physics::Raycast(inside, {0, -1, 0}, hit, 0.8f)) << "a ray from inside the slab does not hit it";
}
