// The maths conventions of the engine: Euler angles, scalar rules, vectors and quaternions.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/Math.h"

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Rotations compared as rotations: q and -q are the same one.
::testing::AssertionResult SameRotation(const Quat& a, const Quat& b, float toleranceDeg = 1e-3f) {
    // A NaN angle fails as well, because no comparison with NaN is true and the code falls through
    // to the failure.
    float angle = Angle(a, b);
    if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

::testing::AssertionResult Near(const Vec3& a, const Vec3& b, float tolerance = 1e-5f) {
    // The tolerance is an absolute distance, so it suits vectors of about unit size; larger ones
    // need a wider value from the caller.
    if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

}  // namespace

TEST(EulerConvention, HeadingNinetyLooksAlongPlusX) {
    Vec3 f = Euler(0, 90, 0) * Vec3s::forward;
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

TEST(EulerConvention, PositivePitchPutsTheNoseDown) {
    Vec3 f = Euler(30, 0, 0) * Vec3s::forward;
    // The forward vector drops by sin 30 = 0.5; the limit of -0.4 checks the direction and leaves
    // the exact value to other tests.
    EXPECT_LT(f.y, -0.4f);
}

TEST(EulerConvention, RollIsAppliedFirstThenPitchThenHeading) {
    Quat q = Euler(20, 30, 40);
    // A product of quaternions acts from right to left: 40 degrees of roll first, then 20 of
    // pitch, then 30 of heading. Three different angles make a swapped order or axis show up.
    EXPECT_TRUE(SameRotation(q, AngleAxis(30, Vec3s::up) * AngleAxis(20, Vec3s::right) * AngleAxis(40, Vec3s::forward)));
    // Positive z turns right towards up (the right wing rises).
    EXPECT_GT((Euler(0, 0, 30) * Vec3s::right).y, 0.4f);
}

TEST(EulerConvention, RoundTripsGiveTheSameRotationAndAnglesInRange) {
    // Besides plain angles the table holds both poles, pitches written as 270 and 359.5, several
    // full turns, and tiny negative angles whose wrapped value lies at the very top of the range.
    const Vec3 table[] = {{0, 0, 0},       {10, 20, 30},    {-10, -20, -30}, {45, 270, 359},  {89, 10, 20},
                          {-89, 200, -170}, {90, 30, 0},    {-90, 0, 45},    {90, 123, 77},   {270, 180, 90},
                          {180, 0, 0},     {359.5f, 0.5f, 180}, {720, -720, 1080}, {0, 359.999f, 0}, {-1e-4f, -1e-4f, -1e-4f}};
    for (const Vec3& e : table) {
        SCOPED_TRACE(::testing::Message() << "euler " << e.x << " " << e.y << " " << e.z);
        Quat q = Euler(e);
        Vec3 back = EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            // -0 passes the >= 0 check above, so the sign bit is tested separately.
            EXPECT_FALSE(std::signbit(back[i]));
        }
        // At +-90 pitch heading and roll are not unique; the rotation still is.
        EXPECT_TRUE(SameRotation(Euler(back), q));
        // This brings the pitch into -180 to 180, so 270 counts as -90 and 359.5 as -0.5. Single
        // angles are compared below 89.5 degrees only; a pitch of 180 reads back as another set of
        // angles for the same rotation.
        float pitch = DeltaAngle(0, e.x);
        if (std::fabs(pitch) < 89.5f) {
            // Comparing through DeltaAngle ignores whole turns: an input of -10 reads back as 350,
            // and the difference is 0.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(DeltaAngle(back[i], e[i]), 0.0f, 2e-3f) << "axis " << i;
        }
    }
}

TEST(EulerConvention, PitchReadsBackInTheUpperOrLowerQuarter) {
    // A pitch beyond 90 is the same as heading and roll turned half round.
    Vec3 back = EulerAngles(Euler(120, 0, 0));
    // The pitch is mirrored at 90: 180 - 120 = 60, with heading and roll each turned by 180.
    EXPECT_NEAR(back.x, 60, 1e-3);
    EXPECT_NEAR(back.y, 180, 1e-3);
    EXPECT_NEAR(back.z, 180, 1e-3);
    EXPECT_NEAR(EulerAngles(Euler(-30, 0, 0)).x, 330, 1e-3);
}

TEST(Scalars, ClampKeepsTheTypeOfTheValue) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    // The limits are ints here. If the result took their type, 0.5 would be cut to 0.
    EXPECT_FLOAT_EQ(Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(Clamp(-2.0f, 0, 1), 0.0f);
    // NaN passes through instead of turning into one of the limits, so a bad value stays visible.
    EXPECT_TRUE(std::isnan(Clamp(kNaN, 0, 1)));
    EXPECT_FLOAT_EQ(Clamp01(1.5f), 1.0f);
}

TEST(Scalars, LerpClampsTAndIsExactAtTheEnds) {
    EXPECT_FLOAT_EQ(Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, -0.5f), -5);
    // Compared exactly on purpose: a + (b - a) * t may miss b by a rounding error at t = 1.
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 0), 0.1f);
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30), 1);
    // The range may run downwards: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(InverseLerp(20, 10, 12), 0.8f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(InverseLerp(5, 5, 7), 0);
}

TEST(Scalars, RepeatAndPingPongWrap) {
    struct Case { float t, length, repeat, pingPong; };
    // Repeat wraps upwards for negative values, so -10 in 360 gives 350. PingPong runs back down:
    // 3 in a length of 2 has passed the top by 1 and reads 1. A length of zero or less gives 0 for
    // both.
    const Case table[] = {{370, 360, 10, 0}, {-10, 360, 350, 0}, {3, 2, 1, 1}, {5, 2, 1, 1}, {-1, 2, 1, 1},
                          {4, 2, 0, 0},      {0.5f, 2, 0.5f, 0.5f}, {7, 0, 0, 0}, {7, -2, 0, 0}};
    for (const Case& c : table) {
        EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.repeat) << c.t << " " << c.length;
        // The rows of length 360 are for Repeat alone; their last column is not a PingPong result.
        if (c.length != 360) {
            EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.pingPong) << c.t << " " << c.length;
        }
    }
    // A tiny negative value must not come back as the length itself, nor as -0.
    EXPECT_EQ(Repeat(-1e-8f, 360), 0.0f);
    // EXPECT_EQ treats -0 and 0 as equal, so the sign bit has to be looked at.
    EXPECT_FALSE(std::signbit(Repeat(-0.0f, 360)));
    EXPECT_FALSE(std::signbit(Repeat(-720.0f, 360)));
}

TEST(Scalars, DeltaAngleAndLerpAngleTakeTheShortWayRound) {
    struct Case { float a, b, delta; };
    // The result lies above -180 and goes up to 180 inclusive, so a half turn is +180 in both
    // directions. From 1 to -179.5 the plain difference is -180.5, and adding a full turn gives
    // 179.5.
    const Case table[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180}, {0, -180, 180},
                          {720, 30, 30}, {-170, 170, -20}, {90, 90, 0}, {0, 540, 180}, {1, -179.5f, 179.5f}};
    for (const Case& c : table) EXPECT_NEAR(DeltaAngle(c.a, c.b), c.delta, 1e-4) << c.a << " -> " << c.b;
    // 350 plus half of the 20 degree gap is 360. LerpAngle does not wrap its result, so Repeat
    // brings it to 0.
    EXPECT_NEAR(Repeat(LerpAngle(350, 10, 0.5f), 360), 0, 1e-4);
    EXPECT_NEAR(LerpAngle(10, 350, 0.5f), 0, 1e-4);
    EXPECT_NEAR(LerpAngle(0, 90, 2), 90, 1e-4);
    // The short way from -170 to 170 is -20, and a quarter of it leads to -175.
    EXPECT_NEAR(LerpAngle(-170, 170, 0.25f), -175, 1e-4);
}

TEST(Scalars, MoveTowardsNeverPassesTheTarget) {
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(10, 0, 3), 7);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 20), 10);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, -1), -1);  // a negative step backs away
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    // The gap is 20 and the step 30, so the target comes back as it was given, 10 and not 370.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Scalars, SmoothDampConvergesWithoutOvershoot) {
    struct Case { float from, to, smoothTime, dt, velocity; };
    // The harder rows are a step ten times the smoothing time, a start speed of 200 towards the
    // target, a smoothing time of zero and a start speed away from the target.
    const Case table[] = {{0, 10, 0.3f, 1 / 60.0f, 0},   {10, -5, 1.0f, 0.02f, 0}, {0, 10, 0.1f, 1.0f, 0},
                          {0, 10, 0.5f, 0.05f, 200},   {0, 10, 0.0f, 0.02f, 0},  {0, 10, 2.0f, 0.1f, -30}};
    for (const Case& c : table) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " in " << c.smoothTime << " by " << c.dt);
        float x = c.from, v = c.velocity;
        for (int i = 0; i < 2000; ++i) {
            x = SmoothDamp(x, c.to, v, c.smoothTime, c.dt);
            // Before the target the two factors have opposite signs, whichever way the motion
            // goes: at 0 on the way from 10 to -5 this is 5 * -15 = -75. Zero means arrived, and a
            // positive product means passed.
            ASSERT_LE((x - c.to) * (c.to - c.from), 0.0f) << "passed the target at step " << i;
        }
        EXPECT_NEAR(x, c.to, 1e-3);
        EXPECT_NEAR(v, 0, 1e-2);
    }
}

TEST(Scalars, SmoothDampApproachesMonotonicallyAndHonoursMaxSpeed) {
    float x = 0, v = 0;
    for (int i = 0; i < 300; ++i) {
        float next = SmoothDamp(x, 10, v, 0.3f, 1 / 60.0f);
        // Starting from rest, the value must not step back on its way up.
        ASSERT_GE(next, x);
        x = next;
    }
    // Limited: the spring settles at maxSpeed and covers no more than maxSpeed * t.
    x = 0, v = 0;
    // 250 steps of 0.02 are 5 seconds, so 20 units is the most the limit allows. The lower bound
    // of 16 leaves room for the run-up to full speed.
    for (int i = 0; i < 250; ++i) x = SmoothDamp(x, 1000, v, 0.5f, 0.02f, 4.0f);
    EXPECT_NEAR(v, 4.0f, 0.1f);
    EXPECT_LE(x, 4.0f * 5.0f);
    EXPECT_GT(x, 4.0f * 4.0f);
    // A zero step changes nothing (and divides by nothing).
    v = 3;
    // The velocity is passed by reference and must also survive a zero step; it is checked on the
    // next line.
    EXPECT_EQ(SmoothDamp(2, 10, v, 0.3f, 0), 2);
    EXPECT_EQ(v, 3);
}

TEST(Scalars, ApproximatelyToleratesRoundingOnly) {
    EXPECT_TRUE(Approximately(1, 1 + 1e-7f));
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_TRUE(Approximately(0, 1e-7f));
    // The tolerance grows with the values: at one million a gap of 0.5 still counts as equal and a
    // gap of 4 does not. Near zero an absolute floor takes over, which is why 0 and 1e-7 match
    // above.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1, 1.001f));
    EXPECT_FALSE(Approximately(1e6f, 1e6f + 4));
    // Infinity minus infinity is NaN, so a test on the difference alone would call these two
    // unequal.
    EXPECT_TRUE(Approximately(INFINITY, INFINITY));
    EXPECT_FALSE(Approximately(kNaN, kNaN));
}

TEST(Scalars, SmoothStepIsHermiteAndClamped) {
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5);
    // 3t² - 2t³ at t = 0.25 is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(SmoothStep(4, 2, 0), 4);
}

TEST(Scalars, SignOfZeroIsOne) {
    EXPECT_EQ(Sign(0.0f), 1);
    EXPECT_EQ(Sign(-0.0f), 1);
    EXPECT_EQ(Sign(3.5f), 1);
    EXPECT_EQ(Sign(-1e-30f), -1);
    EXPECT_EQ(Sign(-INFINITY), -1);
    EXPECT_TRUE(std::isnan(Sign(kNaN)));
}

TEST(Scalars, RoundToIntRoundsHalfToEven) {
    struct Case { float f; int rounded; };
    // The values around 2.5 test rounding right beside the tie. 8388609 is 2^23 + 1, where a float
    // has no room for a half, so adding 0.5 and flooring would give a wrong neighbour. Values
    // beyond the int range stop at its limits, and NaN becomes 0.
    const Case table[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},  {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4999998f, 2}, {2.5000002f, 3}, {-2.6f, -3}, {-1e-8f, 0},
                          {8388609.0f, 8388609}, {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {INFINITY, INT_MAX}, {kNaN, 0}};
    for (const Case& c : table) EXPECT_EQ(RoundToInt(c.f), c.rounded) << c.f;
}

TEST(Scalars, FloorAndCeilToIntSaturate) {
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
    EXPECT_EQ(FloorToInt(2.0f), 2);
    EXPECT_EQ(CeilToInt(2.1f), 3);
    // Converting a float outside the int range is undefined in C++, so the limits must be applied
    // before the cast.
    EXPECT_EQ(FloorToInt(INFINITY), INT_MAX);
    EXPECT_EQ(CeilToInt(-3e9f), INT_MIN);
    EXPECT_EQ(FloorToInt(kNaN), 0);
}

TEST(Scalars, PerlinNoiseIsSmoothBoundedAndRepeating) {
    // lo starts at the top of the range and hi at the bottom, so the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            // Steps of 0.37 and 0.53 fall mostly between whole numbers, and x starts at -11, so
            // negative coordinates are covered too.
            float x = i * 0.37f - 11, y = j * 0.53f + 3;
            float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n), hi = std::max(hi, n);
            EXPECT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f);
            // The pattern repeats every 256 units on both axes, and 512 is two periods. The
            // tolerance allows for the fraction bits a float loses at larger coordinates.
            EXPECT_NEAR(PerlinNoise(x + 256, y - 512), n, 1e-3f);
        }
    }
    EXPECT_GT(hi - lo, 0.4f);  // it does vary
    // At whole coordinates the noise sits at its middle value, so sampling on whole numbers alone
    // would give a flat field.
    EXPECT_FLOAT_EQ(PerlinNoise(3, 7), 0.5f);
    // These coordinates lie far outside the int range, and the result must still stay between 0
    // and 1.
    float far = PerlinNoise(1e12f, -3e9f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
    EXPECT_TRUE(std::isnan(PerlinNoise(kNaN, 0)));
}

TEST(Vectors, NormalizeOfZeroOrTinyIsZero) {
    EXPECT_EQ(Normalize(Vec3(0)), Vec3(0));
    // Lengths this small count as zero, while 1e-4 below is still scaled up to a unit vector.
    // Callers get a zero vector, not a NaN, when there is no direction.
    EXPECT_EQ(Normalize(Vec3(1e-7f, 0, 0)), Vec3(0));
    EXPECT_TRUE(Near(Normalize(Vec3(3, 4, 0)), Vec3(0.6f, 0.8f, 0)));
    EXPECT_TRUE(Near(Normalize(Vec3(1e-4f, 0, 0)), Vec3s::right));
    EXPECT_EQ(Normalize(Vec2(0)), Vec2(0));
    EXPECT_FLOAT_EQ(Normalize(Vec2(0, -5)).y, -1);
    EXPECT_TRUE(std::isnan(Normalize(Vec3(kNaN, 0, 0)).x));
    // A zero quaternion has no rotation to keep, so the identity is returned instead of a zero
    // vector's counterpart.
    EXPECT_TRUE(SameRotation(Normalize(Quat(0, 0, 0, 0)), kIdentity));
    EXPECT_FLOAT_EQ(glm::length(Normalize(Quat(2, 0, 2, 0))), 1);
}

TEST(Vectors, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Angle(Vec3s::right, Vec3s::up), 90);
    EXPECT_FLOAT_EQ(Angle(Vec3s::right, Vec3s::left * 3.0f), 180);
    EXPECT_FLOAT_EQ(Angle(Vec3s::right, Vec3s::right * 5.0f), 0);
    EXPECT_EQ(Angle(Vec3(0), Vec3s::up), 0);
    // The cosine of this angle differs from 1 by about 5e-9, less than a float can show next to 1,
    // so an arccosine of the dot product would return 0.
    EXPECT_NEAR(Angle(Vec3(1, 0, 0), Vec3(1, 1e-4f, 0)), 1e-4f * kRad2Deg, 1e-6f);  // precise when small
    EXPECT_FLOAT_EQ(SignedAngle(Vec3s::forward, Vec3s::right, Vec3s::up), 90);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3s::forward, Vec3s::left, Vec3s::up), -90);
    // The sign agrees with AngleAxis.
    const Vec3 pairs[][2] = {{{1, 0, 2}, {-3, 0, 1}}, {{0, 0, 1}, {-1, 0, -1}}, {{2, 0, -1}, {1, 0, 1}}};
    for (const auto& p : pairs) {
        float a = SignedAngle(p[0], p[1], Vec3s::up);
        // Turning the first direction by the signed angle must land on the second. The pairs all
        // lie in the plane square to up, since a turn about up cannot change a height.
        EXPECT_TRUE(Near(AngleAxis(a, Vec3s::up) * Normalize(p[0]), Normalize(p[1])));
    }
}

TEST(Vectors, ProjectionsAndClamps) {
    EXPECT_TRUE(Near(Project(Vec3(1, 2, 3), Vec3(0, 2, 0)), Vec3(0, 2, 0)));
    EXPECT_TRUE(Near(Project(Vec3(1, 2, 3), Vec3(0)), Vec3(0)));
    EXPECT_TRUE(Near(ProjectOnPlane(Vec3(1, 2, 3), Vec3s::up * 4.0f), Vec3(1, 0, 3)));
    // The length is 5 and the limit 2, so the vector is scaled by 0.4.
    EXPECT_TRUE(Near(ClampMagnitude(Vec3(3, 4, 0), 2), Vec3(1.2f, 1.6f, 0)));
    EXPECT_TRUE(Near(ClampMagnitude(Vec3(3, 4, 0), 10), Vec3(3, 4, 0)));
    // A negative limit counts as zero and does not turn the vector round.
    EXPECT_TRUE(Near(ClampMagnitude(Vec3(3, 4, 0), -1), Vec3(0)));
    EXPECT_FLOAT_EQ(Distance(Vec3(1, 1, 1), Vec3(1, 4, 5)), 5);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vec3(1, 2, 2)), 9);
}

TEST(Vectors, MoveLerpAndSmoothDamp) {
    EXPECT_TRUE(Near(MoveTowards(Vec3(0), Vec3(3, 4, 0), 1), Vec3(0.6f, 0.8f, 0)));
    // The step equals the distance of 5, and the target comes back exactly, without rounding.
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(3, 4, 0), 5), Vec3(3, 4, 0));
    // Start and target are the same, so dividing by their distance would give NaN.
    EXPECT_EQ(MoveTowards(Vec3(1), Vec3(1), 0), Vec3(1));
    EXPECT_TRUE(Near(Lerp(Vec3(0), Vec3(10, 0, 0), 2), Vec3(10, 0, 0)));
    EXPECT_TRUE(Near(LerpUnclamped(Vec3(0), Vec3(10, 0, 0), 2), Vec3(20, 0, 0)));

    Vec3 target(3, 4, -12), x(0), v(0);
    float last = Distance(x, target);
    for (int i = 0; i < 600; ++i) {
        x = SmoothDamp(x, target, v, 0.4f, 1 / 60.0f);
        float d = Distance(x, target);
        // From rest the distance to the target may not grow, not even in the last tiny steps.
        ASSERT_LE(d, last);
        last = d;
    }
    EXPECT_LT(last, 1e-3f);
    // A fast approach would fling the spring past the target: it stops there instead.
    x = Vec3(0), v = Normalize(target) * 2000.0f;
    // The target is 13 units away, while 2000 units per second would cover 40 in this step without
    // damping. The speed is cleared as well, or the next call would carry the value past the
    // target.
    EXPECT_EQ(SmoothDamp(x, target, v, 0.5f, 0.02f), target);
    EXPECT_EQ(v, Vec3(0));
}

TEST(Quaternions, AngleAxisFollowsTheEulerSense) {
    EXPECT_TRUE(SameRotation(AngleAxis(90, Vec3s::up), Euler(0, 90, 0)));
    // The axis may have any length but zero; it is normalized first. A zero axis gives no turn at
    // all.
    EXPECT_TRUE(SameRotation(AngleAxis(25, Vec3s::right * 7.0f), Euler(25, 0, 0)));
    EXPECT_TRUE(SameRotation(AngleAxis(40, Vec3(0)), kIdentity));
    EXPECT_TRUE(Near(AngleAxis(90, Vec3s::right) * Vec3s::forward, Vec3s::down));
}

TEST(Quaternions, LookRotationMatchesEuler) {
    EXPECT_TRUE(SameRotation(LookRotation(Vec3s::right), Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(LookRotation(Vec3(0)), kIdentity));
    // The roll is zero in these rows because a direction alone does not hold it; with the default
    // up the result comes out level.
    const Vec3 table[] = {{0, 0, 0}, {30, 45, 0}, {-60, 200, 0}, {10, 300, 0}, {85, 10, 0}, {0, 180, 0}};
    for (const Vec3& e : table) {
        Quat q = Euler(e);
        EXPECT_TRUE(SameRotation(LookRotation(q * Vec3s::forward), q)) << e.x << " " << e.y;
        // Neither the length of the direction nor that of the up vector may change the result.
        EXPECT_TRUE(SameRotation(LookRotation(q * Vec3s::forward * 9.0f, Vec3s::up * 3.0f), q));
    }
    // With the rotated up any roll comes back too.
    Quat rolled = Euler(20, 110, -35);
    EXPECT_TRUE(SameRotation(LookRotation(rolled * Vec3s::forward, rolled * Vec3s::up), rolled));
    // Straight up or down still points forward that way.
    EXPECT_TRUE(Near(LookRotation(Vec3s::up) * Vec3s::forward, Vec3s::up));
    // Here up and the direction lie on one line, so up cannot settle the heading; the result is
    // the one with heading 0.
    EXPECT_TRUE(SameRotation(LookRotation(Vec3s::down), Euler(90, 0, 0)));
}

TEST(Quaternions, FromToRotationTurnsOneDirectionOntoTheOther) {
    // The exactly opposite pairs are the hard ones: their cross product is zero and gives no axis,
    // so one has to be chosen. One pair is almost opposite, where the axis is short and easily
    // lost to rounding, and one is parallel.
    const Vec3 pairs[][2] = {{{0, 0, 1}, {1, 0, 0}},   {{1, 2, 3}, {-2, 0.5f, 1}}, {{0, 1, 0}, {0, -1, 0}},
                             {{1, 0, 0}, {-1, 0, 0}},  {{0, 0, 5}, {0, 0, 2}},     {{1, 1, 0}, {-1, -1, 1e-4f}},
                             {{3, -1, 2}, {-3, 1, -2}}};
    for (const auto& p : pairs) {
        Quat q = FromToRotation(p[0], p[1]);
        EXPECT_FLOAT_EQ(glm::length(q), 1);
        EXPECT_TRUE(Near(q * Normalize(p[0]), Normalize(p[1]), 1e-4f))
            << p[0].x << " " << p[0].y << " " << p[0].z << " -> " << p[1].x << " " << p[1].y << " " << p[1].z;
    }
    // Many half turns lead from forward to back; the expected one goes round the up axis.
    EXPECT_TRUE(SameRotation(FromToRotation(Vec3s::forward, Vec3s::back), Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(FromToRotation(Vec3(0), Vec3s::up), kIdentity));
}

TEST(Quaternions, SlerpLerpAndRotateTowards) {
    Quat a = kIdentity, b = Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Slerp(a, b, 2), b));
    // Without the clamp t = 2 carries on past b, from 90 to 180 degrees.
    EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2), Euler(0, 180, 0)));
    // Both signs of the same rotation: still the short way.
    EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0)));
    // -b is the same rotation as b, but blending its components directly would take the long way,
    // so the sign has to be matched first.
    EXPECT_TRUE(SameRotation(Lerp(a, -b, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Lerp(a, b, -1), a));
    // A blend of components is shorter than 1 between the ends, so the result must be normalized.
    EXPECT_FLOAT_EQ(glm::length(Lerp(a, b, 0.3f)), 1);

    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 10), Euler(0, 10, 0)));
    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 200), b));
    // A negative step stays put here, unlike the scalar MoveTowards, which backs away.
    EXPECT_TRUE(SameRotation(RotateTowards(a, b, -5), a));
}

TEST(Quaternions, AngleInverseAndDot) {
    EXPECT_NEAR(Angle(kIdentity, Euler(0, 90, 0)), 90, 1e-4);
    EXPECT_NEAR(Angle(Euler(0, 350, 0), Euler(0, 10, 0)), 20, 1e-3);
    // The quaternion holds half the angle, whose cosine is about 4e-9 below 1 and rounds to 1 in a
    // float, so the angle cannot be taken from the cosine alone.
    EXPECT_NEAR(Angle(kIdentity, Euler(0, 0.01f, 0)), 0.01f, 1e-4);  // precise when small
    EXPECT_NEAR(Angle(Euler(10, 20, 30), -Euler(10, 20, 30)), 0, 1e-4);
    EXPECT_NEAR(Angle(kIdentity, Euler(180, 0, 0)), 180, 1e-3);
    Quat q = Euler(33, -71, 12);
    EXPECT_TRUE(SameRotation(q * Inverse(q), kIdentity));
    EXPECT_TRUE(Near(Inverse(q) * (q * Vec3(1, 2, 3)), Vec3(1, 2, 3), 1e-4f));
    EXPECT_FLOAT_EQ(Dot(q, q), 1);
}
