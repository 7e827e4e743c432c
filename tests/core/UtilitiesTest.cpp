// Shared utilities: the periodic behaviour, the object pool, quaternion paths, the ease curve,
// the double lerp and the star images.
#include <gtest/gtest.h>

#include <cmath>

#include "core/utilities/MathHelper.h"
#include "core/utilities/MathUtilities.h"
#include "core/utilities/SceneObjectPool.h"
#include "core/utilities/THelper.h"
#include "core/utilities/UpdateEveryBase.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using engine::Quat;
using engine::Vec3;

namespace {

class Counter : public UpdateEveryBase {
public:
    void UpdateEvery() override { ++calls; }
    int calls = 0;
};

// Sets the four components as given, without normalising, so a test can also build quaternions
// that are no rotation, such as the zero one.
Quat Q(float x, float y, float z, float w) {
    Quat q;
    q.x = x, q.y = y, q.z = z, q.w = w;
    return q;
}

// Compares component by component, so q and -q count as different although they turn a vector
// alike. The opposite case of Slerp relies on this.
void ExpectQuatNear(const Quat& a, const Quat& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
    EXPECT_NEAR(a.w, b.w, eps);
}

TEST(UpdateEveryBase, CallsAtOnceThenEveryPeriodAndStopsWhenDisabled) {
    engine::Runtime rt;
    auto& c = rt.CreateObject("Periodic").AddComponent<Counter>();
    rt.Frame(0.05f);
    EXPECT_EQ(c.calls, 1) << "first call at once";
    // The frame above counts too: 5 x 0.05 s. One more call falls in that time and no second one.
    rt.Frames(4, 0.05f);  // 0.25 s
    EXPECT_EQ(c.calls, 2);
    c.SetEnabled(false);
    // A whole second, four times the time that brought the second call, so a timer still running
    // would show.
    rt.Frames(20, 0.05f);
    EXPECT_EQ(c.calls, 2) << "no call while disabled";
    // Set before enabling, so the new schedule starts with it: 9 frames make 0.45 s without a
    // call, and the tenth reaches 0.5 s.
    c.updateEvery = 0.5f;
    c.SetEnabled(true);
    rt.Frame(0.05f);
    EXPECT_EQ(c.calls, 3) << "enabled again: at once";
    rt.Frames(8, 0.05f);  // 0.45 s after enabling
    EXPECT_EQ(c.calls, 3);
    rt.Frame(0.05f);
    EXPECT_EQ(c.calls, 4) << "then every updateEvery from the enabling";
}

TEST(SceneObjectPool, HandsOutInactiveChildrenAndNeverGrows) {
    engine::Runtime rt;
    auto& root = rt.CreateObject("Pool");
    engine::SceneObject* kids[3];
    for (int i = 0; i < 3; ++i) kids[i] = &root.CreateChild("Pin" + std::to_string(i));
    auto& pool = root.AddComponent<SceneObjectPool>();
    // Added after the pool and inactive. Had it joined the list, the first PoolInstantiate below
    // would return it instead of null.
    root.CreateChild("Late").SetActive(false);
    EXPECT_EQ(pool.list.size(), 3u) << "membership is fixed at creation";

    EXPECT_EQ(pool.PoolInstantiate({}, engine::kIdentity), nullptr) << "all three in use";
    // Giving back only deactivates the child. It is then the one free member, so the next request
    // must return this same pointer.
    EXPECT_TRUE(pool.PoolDestroy(kids[1]));
    EXPECT_FALSE(kids[1]->activeSelf());
    engine::Quat turn = engine::Euler(0, 90, 0);
    EXPECT_EQ(pool.PoolInstantiate(Vec3(1, 2, 3), turn), kids[1]);
    EXPECT_TRUE(kids[1]->activeSelf());
    EXPECT_EQ(kids[1]->transform().position(), Vec3(1, 2, 3));

    auto& stranger = rt.CreateObject("Stranger");
    EXPECT_FALSE(pool.PoolDestroy(&stranger));
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_FALSE(pool.PoolDestroy(nullptr));

    // Given back first, so that it would be the next one handed out. The other two are active, so
    // null can only mean that the destroyed child was passed over.
    pool.PoolDestroy(kids[0]);
    rt.Destroy(kids[0]);
    rt.Frame(0.02f);
    EXPECT_EQ(pool.PoolInstantiate({}, engine::kIdentity), nullptr) << "a destroyed member is skipped";
}

TEST(MathUtilities, SlerpEndsAndTheOppositeCase) {
    Quat p = engine::Euler(10, 20, 30), q = engine::Euler(-40, 100, 5);
    ExpectQuatNear(MathUtilities::Slerp(p, q, 0), p);
    ExpectQuatNear(MathUtilities::Slerp(p, q, 1), q);
    // The angle between equal ends is 0, where the plain slerp formula divides by sin 0.
    ExpectQuatNear(MathUtilities::Slerp(p, p, 0.3f), p);
    Quat mid = MathUtilities::Slerp(p, q, 0.5f);
    EXPECT_NEAR(MathUtilities::GetQuatLength(mid), 1, 1e-5);

    Quat minus = Q(-p.x, -p.y, -p.z, -p.w);
    ExpectQuatNear(MathUtilities::Slerp(p, minus, 0), p);
    // The dot product of p and -p is -1, so no single shortest path joins them. The path is
    // expected to end at a quaternion perpendicular to p, not at minus: -xy + xy - zw + zw = 0.
    ExpectQuatNear(MathUtilities::Slerp(p, minus, 1), Q(-p.y, p.x, -p.w, p.z));
}

TEST(MathUtilities, LogExpAndSquad) {
    Quat p = engine::Euler(15, -70, 40);
    ExpectQuatNear(MathUtilities::GetQuatConjugate(p), engine::Inverse(p));
    ExpectQuatNear(MathUtilities::GetQuatExp(MathUtilities::GetQuatLog(p)), p);
    // The identity has no axis: its vector part is zero and cannot be normalised.
    ExpectQuatNear(MathUtilities::GetQuatLog(engine::kIdentity), Q(0, 0, 0, 0));

    // Seen from q1 the neighbours lie 45 degrees to either side about the same axis, so their
    // logarithms cancel.
    Quat q0 = engine::Euler(0, 0, 0), q1 = engine::Euler(0, 45, 0), q2 = engine::Euler(0, 90, 0);
    // On a single great circle at even spacing the inner point is the key itself.
    ExpectQuatNear(MathUtilities::GetSquadIntermediate(q0, q1, q2), q1);
    // The first key has no key before it, so q0 stands in as its own neighbour.
    Quat a0 = MathUtilities::GetSquadIntermediate(q0, q0, q1), a1 = MathUtilities::GetSquadIntermediate(q0, q1, q2);
    ExpectQuatNear(MathUtilities::GetQuatSquad(0, q0, q1, a0, a1), q0);
    ExpectQuatNear(MathUtilities::GetQuatSquad(1, q0, q1, a0, a1), q1);
}

TEST(MathUtilities, EaseRunsFromZeroToOneOverTheWholeDomainAndItsEnds) {
    // Some pairs set k1 to 0, k2 to 1 or both to the same value, which leaves a stretch of the
    // curve with no length. A 0 / 0 there would show up as a value that is not finite.
    const std::pair<float, float> ks[] = {{0.2f, 0.8f}, {0.5f, 0.5f}, {0.01f, 0.99f}, {0, 0.5f}, {0.5f, 1}, {0, 1}};
    for (auto [k1, k2] : ks) {
        EXPECT_NEAR(MathUtilities::Ease(0, k1, k2), 0, 1e-6) << k1 << " " << k2;
        EXPECT_NEAR(MathUtilities::Ease(1, k1, k2), 1, 1e-6) << k1 << " " << k2;
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            float v = MathUtilities::Ease(i / 100.0f, k1, k2);
            ASSERT_TRUE(std::isfinite(v));
            EXPECT_GE(v, last - 1e-6f) << "monotonic at " << i << " for " << k1 << " " << k2;
            last = v;
        }
    }
    EXPECT_NEAR(MathUtilities::Ease(0.5f, 0.2f, 0.8f), 0.5f, 1e-6) << "symmetric curve";
    EXPECT_EQ(MathUtilities::Ease(2, 0.2f, 0.8f), 1);
}

TEST(MathHelper, LerpInDoublesNotClamped) {
    EXPECT_FLOAT_EQ(MathHelper::Lerp(1e9, 1e9 + 10, 0.25), static_cast<float>(1e9 + 2.5));
    // Factors outside 0 to 1 extrapolate: 0 + 10 x 1.5 = 15, and -0.5 gives -5.
    EXPECT_FLOAT_EQ(MathHelper::Lerp(0, 10, 1.5), 15);
    EXPECT_FLOAT_EQ(MathHelper::Lerp(0, 10, -0.5), -5);
}

TEST(THelper, StarImageNames) {
    // The digits are ten times the stars in half steps. Values are cut down to the half below,
    // 1.49 to 10, but 4.75 already gives 50, and everything tried below 1 gives 00.
    const std::pair<float, const char*> cases[] = {
        {0, "stars_00"},    {0.99f, "stars_00"}, {1, "stars_10"},    {1.49f, "stars_10"}, {1.5f, "stars_15"},
        {2, "stars_20"},    {2.5f, "stars_25"},  {3, "stars_30"},    {3.5f, "stars_35"},  {4, "stars_40"},
        {4.5f, "stars_45"}, {4.74f, "stars_45"}, {4.75f, "stars_50"}, {5, "stars_50"},    {-1, "stars_00"},
    };
    for (auto [stars, name] : cases) EXPECT_EQ(THelper::GetStarsSpriteName(stars), name) << stars;
}

}  // namespace
