// Tree patches: the imposter pool in view, the patch's own distance check, colliders near the
// camera, and terrain trees switched off on the tiers that draw none.
#include <gtest/gtest.h>

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "world/TTreeManager.h"
#include "world/TTreesU.h"

using engine::Vec3;

namespace {

struct Forest {
    static constexpr float kStep = 0.1f;
    engine::Runtime rt;
    engine::SceneObject& eye = rt.CreateObject("MainCamera");
    engine::MaterialPtr pine = TTreeManager::SpeciesMaterial({0.2f, 0.45f, 0.2f, 1});
    Forest() {
        TTreeManager::RegisterTemplates();
        eye.SetTag("MainCamera");
        auto& cam = eye.AddComponent<engine::Camera>();
        cam.farClipPlane = 20000;
    }
    // A patch at `centre` whose trees stand in a row ahead of the camera.
    TTreeManager& Patch(const Vec3& centre, int trees, float from, float step) {
        engine::SceneObject& go = rt.CreateObject("Trees");
        go.transform().SetPosition(centre);
        auto& m = go.AddComponent<TTreeManager>();
        for (int i = 0; i < trees; ++i) m.Trees.emplace_back(pine, Vec3(0, 0, from + step * i), Vec3(0, 10.0f * i, 0));
        return m;
    }
    void Seconds(float s) { rt.Frames(static_cast<int>(s / kStep + 0.5f), kStep); }
};

bool ColliderOn(const TTreeData& t) {
    auto colliders = t.TreeGo->GetComponentsInChildren<engine::Collider>(true);
    return !colliders.empty() && colliders.front()->enabled();
}

TEST(TreePatch, ThreeHundredInViewShowTheTwoHundredFiftyOfThePool) {
    Forest f;
    TTreeManager& m = f.Patch(Vec3(0, 0, 2000), 300, 100, 10);
    f.Seconds(0.1f);
    EXPECT_TRUE(m.activated);
    EXPECT_EQ(m.shownCount(), 250);
    EXPECT_EQ(m.treesAvailables, 0);
    // The first trees in list order took the pool, placed and tinted as painted.
    ASSERT_TRUE(m.Trees[0].TreeGo);
    EXPECT_FALSE(m.Trees[299].TreeGo);
    EXPECT_NEAR(m.Trees[3].TreeGo->transform().position().z, 130, 1e-3);
    EXPECT_EQ(m.Trees[3].TreeGo->transform().parent(), &m.transform());
    EXPECT_EQ(m.Trees[3].TreeGo->GetComponent<engine::Renderer>()->sharedMaterial(), f.pine);

    // Turned away, the shown trees go back to the pool as they come due; turned back, the
    // pool fills again.
    f.eye.transform().SetEulerAngles(Vec3(0, 180, 0));
    f.Seconds(4);
    EXPECT_EQ(m.shownCount(), 0);
    EXPECT_EQ(m.treesAvailables, 250);
    f.eye.transform().SetEulerAngles(Vec3(0, 0, 0));
    f.Seconds(4);
    EXPECT_EQ(m.shownCount(), 250);
}

TEST(TreePatch, AFarPatchStaysInactiveAndIsCheckedAgainAfterFiveSeconds) {
    Forest f;
    TTreeManager& m = f.Patch(Vec3(0, 0, 11000), 20, 10500, 20);
    f.Seconds(0.1f);
    EXPECT_FALSE(m.activated);
    EXPECT_EQ(m.shownCount(), 0);
    EXPECT_NEAR(m.nextExecutionTime, 5, 0.11f);
    // The camera closes in at once, but the patch looks again only when due.
    f.eye.transform().SetPosition(Vec3(0, 0, 9000));
    f.Seconds(4.5f);
    EXPECT_FALSE(m.activated);
    EXPECT_EQ(m.shownCount(), 0);
    f.Seconds(1);
    EXPECT_TRUE(m.activated);
    EXPECT_EQ(m.shownCount(), 20);

    // Far again: at the next check every imposter returns.
    f.eye.transform().SetPosition(Vec3(0, 0, -20000));
    f.Seconds(1);
    EXPECT_FALSE(m.activated);
    EXPECT_EQ(m.shownCount(), 0);
    EXPECT_EQ(m.treesAvailables, 250);
}

TEST(TreePatch, CollidersOnlyWithin50m) {
    Forest f;
    TTreeManager& m = f.Patch(Vec3(0, 0, 0), 2, 49, 2);  // trees at 49 and 51 m
    f.Seconds(0.1f);
    ASSERT_EQ(m.shownCount(), 2);
    EXPECT_TRUE(ColliderOn(m.Trees[0]));
    EXPECT_FALSE(ColliderOn(m.Trees[1]));
    // The camera moves 3 m on: the first tree is now 52 m away once it is looked at again.
    f.eye.transform().SetPosition(Vec3(0, 0, -3));
    f.Seconds(0.5f);
    EXPECT_FALSE(ColliderOn(m.Trees[0]));
}

TEST(TerrainTrees, SwitchedOffOnTiersThatDrawNone) {
    struct Case {
        const char* tier;
        bool kept;
    };
    for (const Case& c : {Case{QualitySet::kLow, false}, Case{QualitySet::kMedium, false}, Case{QualitySet::kFull, true}}) {
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Prefs::SetString("DetailLevel", c.tier);
        QualitySet::ResetForTests();
        engine::Runtime rt;
        engine::SceneObject& go = rt.CreateObject("Terrain");
        auto& terrain = go.AddComponent<engine::Terrain>();
        go.AddComponent<TTreesU>().treeDistance = 3000;
        rt.Frames(1, 0.1f);
        EXPECT_EQ(go.activeSelf(), c.kept) << c.tier;
        EXPECT_FLOAT_EQ(terrain.treeDistance, 3000) << c.tier;
        EXPECT_FLOAT_EQ(terrain.treeBillboardDistance, 0) << c.tier;
    }
    QualitySet::ResetForTests();
}

}  // namespace
