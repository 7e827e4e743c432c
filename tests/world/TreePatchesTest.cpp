// Seeded tree patches round a runway: the same seed gives the same trees, all on land, none
// near the runway line.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "world/TTreeManager.h"
#include "world/TreePatches.h"

using engine::Vec3;

namespace {

// Land east of x = -1000, sea west of it.
std::optional<float> Coast(float x, float) { return x > -1000 ? std::optional<float>(20) : std::optional<float>(-3); }

std::vector<Vec3> Planted(uint32_t seed) {
    engine::Runtime rt;
    TTreeManager::RegisterTemplates();
    TreePatches::Site site{Vec3(0, 20, 0), 90, 2500};
    TreePatches::Plant(rt, site, Coast, seed);
    std::vector<Vec3> trees;
    for (TTreeManager* m : rt.FindObjectsOfType<TTreeManager>(true))
        for (const auto& t : m->Trees) trees.push_back(t.WorldPosition);
    return trees;
}

TEST(TreePatchesTest, SeededOnLandAndClearOfTheRunway) {
    const auto a = Planted(7), b = Planted(7), c = Planted(8);
    ASSERT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
    EXPECT_NE(a.size() == c.size() && a.front() == c.front(), true);
    for (const Vec3& t : a) {
        EXPECT_GT(t.x, -1000);                              // never in the sea
        EXPECT_GE(std::fabs(t.z), TreePatches::kClearance);  // the runway runs along x
        EXPECT_FLOAT_EQ(t.y, 20);
    }
}

}  // namespace
