// The random source: repeatable sequences and the range rules.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Random.h"

using namespace engine;

// Checks the random source by drawing from generators with fixed seeds, so a failure repeats on
// the next run. Integer and float ranges have different rules: the integer form leaves out its
// second bound, the float form can return both. Only the InitState test touches the shared global
// generator; the others own theirs.
TEST(Random, SameSeedSameSequence) {
    Random a(1234), b(1234), c(1235);
    bool differs = false;
    std::vector<uint32_t> first;
    for (int i = 0; i < 200; ++i) {
        uint32_t x = a.NextUInt();
        first.push_back(x);
        ASSERT_EQ(x, b.NextUInt());
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.Seed(1234);
    for (uint32_t x : first) ASSERT_EQ(a.NextUInt(), x);
}

TEST(Random, GlobalIsSeededByInitState) {
    Random::InitState(77);
    Random reference(77);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Global().Range(0, 1000), reference.Range(0, 1000));
}

TEST(Random, IntRangesNeverReturnTheUpperBound) {
    struct Case { int a, b, lowest, highest; };
    // The first bound is included and the second left out, whichever is larger: {5, 2} gives 3 to
    // 5, and {0, -1} gives only 0. Equal bounds return that value.
    const Case table[] = {{0, 2, 0, 1}, {-3, 3, -3, 2}, {5, 2, 3, 5}, {0, -1, 0, 0}, {0, 1, 0, 0}, {7, 7, 7, 7}};
    Random r(9);
    for (const Case& c : table) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(r.Range(c.a, c.b));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.a << ", " << c.b;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.a << ", " << c.b;
        // With the lowest and highest already matched, a full count proves there are no gaps: -3
        // to 2 must yield 6 distinct values.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.a << ", " << c.b;
    }
    // The full int span works and stays inside it.
    for (int i = 0; i < 1000; ++i) {
        EXPECT_NE(r.Range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_NE(r.Range(INT_MAX, INT_MIN), INT_MIN);
    }
}

TEST(Random, IntRangesAreUniform) {
    Random r(4);
    int counts[10] = {};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) ++counts[r.Range(0, 10)];
    // Each bucket expects 10000 draws, give or take 1000; the standard deviation is only about 95.
    for (int n : counts) EXPECT_NEAR(n, draws / 10, draws / 100);
}

TEST(Random, FloatRangesIncludeBothBounds) {
    // Seeds whose first value is exactly 1 and exactly 0.
    Random one(6789416), zero(10483741);
    EXPECT_EQ(one.Value(), 1.0f);
    EXPECT_EQ(zero.Value(), 0.0f);
    // Value() used up the special first draw, so both are seeded again before Range takes it.
    one.Seed(6789416), zero.Seed(10483741);
    EXPECT_EQ(one.Range(-2.5f, 7.25f), 7.25f);
    EXPECT_EQ(zero.Range(-2.5f, 7.25f), -2.5f);
    one.Seed(6789416);
    // Exact equality matters: computing low + (high - low) in floats can miss the upper bound by a
    // rounding step.
    EXPECT_EQ(one.Range(0.1f, 0.3f), 0.3f);

    Random r(5);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = r.Range(5.0f, 2.0f);  // reversed bounds are fine
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 5.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 10000, 3.5, 0.05);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ShapesStayInsideAndAreCentred) {
    Random r(11);
    Vec3 ballSum(0), sphereSum(0), turnedSum(0);
    Vec2 discSum(0);
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) {
        Vec3 ball = r.InsideUnitSphere();
        Vec2 disc = r.InsideUnitCircle();
        Vec3 dir = r.OnUnitSphere();
        Quat q = r.Rotation();
        ASSERT_LE(glm::length(ball), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(disc), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(dir), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ballSum += ball, discSum += disc, sphereSum += dir, turnedSum += q * Vec3s::forward;
    }
    EXPECT_LT(glm::length(ballSum / float(draws)), 0.05f);
    EXPECT_LT(glm::length(discSum / float(draws)), 0.05f);
    EXPECT_LT(glm::length(sphereSum / float(draws)), 0.05f);
    EXPECT_LT(glm::length(turnedSum / float(draws)), 0.05f);
}
