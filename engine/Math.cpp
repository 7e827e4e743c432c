// The maths conventions of the engine: Euler angles, scalar easing and wrapping,
// vector and quaternion helpers over GLM.
#include "engine/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <stb/stb_perlin.h>

namespace engine {

namespace {

// Float to int without the undefined behaviour of an out-of-range cast.
int SaturateToInt(float integral) {
    // NaN fails both comparisons below, so without its own case it would reach the cast.
    if (std::isnan(integral)) return 0;
    // INT_MAX has no exact float form, so the test is against 2^31 itself. The largest float below
    // it, 2147483520, still fits. -2^31 is exact and a valid int, hence the strict comparison on
    // the negative side.
    if (integral >= 2147483648.0f) return INT_MAX;
    if (integral < -2147483648.0f) return INT_MIN;
    return static_cast<int>(integral);
}

// Coefficient of the critically damped spring for one step (a Padé-style
// approximation of exp(-omega * dt), exact enough for frame steps).
float SpringDecay(float omega, float deltaTime) {
    // With omega 10 and a step of 0.02, x is 0.2 and the result is about 0.819, as is exp(-0.2).
    // For positive x the denominator exceeds 1, so even a very long step cannot make the spring
    // grow.
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

// ---- Euler angles ----

Quat Euler(const Vec3& d) {
    // The rightmost factor acts on a vector first, so the factors stand in the reverse of the
    // order of the turns.
    return glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0)) * glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0)) *
           glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
}

Vec3 EulerAngles(const Quat& q) {
    float y = 0, x = 0, z = 0;
    // The extraction must use the same YXZ order as the product in Euler, and its outputs are in
    // radians and come heading first. The matrix conversion expects a unit quaternion, hence
    // Normalize.
    glm::extractEulerAngleYXZ(glm::mat4_cast(Normalize(q)), y, x, z);
    return {Repeat(x * kRad2Deg, 360.0f), Repeat(y * kRad2Deg, 360.0f), Repeat(z * kRad2Deg, 360.0f)};
}

// ---- Scalars ----

float LerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }

float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. A descending range needs no special case: (10, 0, 2.5)
    // gives -7.5 / -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    if (length <= 0) return 0.0f;
    // fmod keeps the sign of t, so -30 with length 360 stays -30 until the next line lifts it to
    // 330.
    float r = std::fmod(t, length);
    if (r < 0) r += length;
    // A tiny negative t plus length rounds to length itself, which is the same place as 0.
    if (r >= length) r = 0.0f;
    return r + 0.0f;  // turns -0 into +0
}

float PingPong(float t, float length) {
    if (length <= 0) return 0.0f;
    // One full bounce is two lengths long. With length 3, t = 4 wraps to 4 and folds to 3 - |4 -
    // 3| = 2.
    float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20. From 10 to 350 it wraps to 340, which
    // becomes -20. Exactly half a turn stays +180.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta can't pass this test, so it falls through to the step, which then points
    // away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // For a zero or negative maxDelta this interval is empty, so the call goes on to the step
    // below.
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The target is restated as current + delta so that the linear step takes the short way: 350
    // towards 10 by 5 heads for 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Written as a negation so that a NaN deltaTime also returns here, before velocity is touched.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(1e-4f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    // The default infinite maxSpeed makes this infinite, and the clamp below then changes nothing.
    float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    // Equals target unless the pull was clamped; then it is a nearer point on the way, and the
    // spring relaxes towards that for this step.
    float goal = current - change;
    // Must be computed from the old velocity, since both the new velocity and the output use it.
    // From 0 to 10 at rest, with smoothTime 0.2 and a step of 0.02, temp is -2, velocity becomes
    // about 16.4 and output about 0.17.
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    float before = target - current;
    float after = target - output;
    // Compares with the real target, not the clamped goal. A start exactly on target matches
    // neither case, so leftover velocity can still carry the value off it.
    if ((before > 0 && after <= 0) || (before < 0 && after >= 0)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

bool Approximately(float a, float b) {
    // Also settles equal infinities, whose difference would be NaN.
    if (a == b) return true;
    float scale = std::max({std::fabs(a), std::fabs(b), 1.0f});
    return std::fabs(a - b) <= 1e-6f * scale;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return std::lerp(from, to, t);
}

float Sign(float f) {
    // Without this, NaN would fail the comparison below and come out as -1.
    if (std::isnan(f)) return f;
    return f >= 0 ? 1.0f : -1.0f;
}

int RoundToInt(float f) {
    if (std::isnan(f)) return 0;
    float r = std::floor(f);
    float frac = f - r;  // exact for floats
    // A tie moves up only from an odd floor: 2.5 stays 2, 3.5 becomes 4, and -2.5 has floor -3 and
    // becomes -2. For infinities frac is NaN, both tests fail, and r goes on to saturate.
    if (frac > 0.5f || (frac == 0.5f && std::fmod(r, 2.0f) != 0)) r += 1.0f;
    return SaturateToInt(r);
}

int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }

float PerlinNoise(float x, float y) {
    // The noise repeats every 256 units; wrapping first keeps the library's integer
    // lattice arithmetic in range for any input.
    float n = stb_perlin_noise3(Repeat(x, 256.0f), Repeat(y, 256.0f), 0.0f, 0, 0, 0);
    return Clamp01(0.5f + 0.5f * n);
}

// ---- Vectors ----

Vec3 Normalize(const Vec3& v) {
    float len = glm::length(v);
    // AngleAxis, LookRotation and FromToRotation compare the result with an exact zero vector to
    // detect a missing direction, so this must not return a merely small one.
    if (len <= 1e-5f) return Vec3(0);
    return v / len;
}

Vec2 Normalize(const Vec2& v) {
    float len = glm::length(v);
    if (len <= 1e-5f) return Vec2(0);
    return v / len;
}

float Angle(const Vec3& from, const Vec3& to) {
    float la = glm::length(from);
    float lb = glm::length(to);
    // Tests for exact zero rather than using Normalize, so very short vectors still get their
    // angle.
    if (la == 0 || lb == 0) return 0.0f;
    Vec3 a = from / la;
    Vec3 b = to / lb;
    // atan2 keeps precision near 0 and 180 degrees, where acos of the dot does not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float angle = Angle(from, to);
    // Parallel or opposite vectors have a zero cross product and keep the positive sign, so
    // opposite ones give +180.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Vec3 Project(const Vec3& v, const Vec3& onNormal) {
    float sqr = glm::dot(onNormal, onNormal);
    // Dividing by the squared length means onNormal need not be a unit vector; this guards that
    // division.
    if (sqr < 1e-30f) return Vec3(0);
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    float m = std::max(0.0f, maxLength);
    float sqr = glm::dot(v, v);
    // Reached only when sqr is above zero, so the division is defined. An infinite maxLength never
    // gets here, which the vector SmoothDamp relies on for its default maxSpeed.
    if (sqr > m * m) return v * (m / std::sqrt(sqr));
    return v;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    Vec3 d = target - current;
    float sqr = glm::dot(d, d);
    // Squaring would lose the sign: -2 would count as a reach of 2 and snap to target, so negative
    // steps are kept out. The zero test protects the division below.
    if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d * (maxDistanceDelta / std::sqrt(sqr));
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(1e-4f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    // Limits the length of the whole pull, not each axis, so its direction is kept.
    Vec3 change = ClampMagnitude(current - target, std::max(0.0f, maxSpeed) * smoothTime);
    Vec3 goal = current - change;
    Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 output = goal + (change + temp) * decay;
    Vec3 before = target - current;
    Vec3 after = output - target;
    // Passed (or reached) the plane through target across the approach: stop there.
    if (before != Vec3(0) && glm::dot(before, after) >= 0) {
        output = target;
        velocity = Vec3(0);
    }
    return output;
}

// ---- Quaternions ----

Quat Normalize(const Quat& q) {
    float len = glm::length(q);
    if (len <= 1e-6f) return kIdentity;
    return q / len;
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = Normalize(axis);
    if (n == Vec3(0)) return kIdentity;
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Normalize(forward);
    if (f == Vec3(0)) return kIdentity;
    // In this operand order, up (0,1,0) and forward (0,0,1) give right (1,0,0); swapping them
    // would mirror the basis.
    Vec3 r = Normalize(glm::cross(Normalize(up), f));
    if (r == Vec3(0)) return FromToRotation(Vec3s::forward, f);
    // Already unit length, as f and r are perpendicular units. The caller's up only chooses the
    // roll about f.
    Vec3 u = glm::cross(f, r);
    return Normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = Normalize(from);
    Vec3 b = Normalize(to);
    if (a == Vec3(0) || b == Vec3(0)) return kIdentity;
    // The half-way direction gives the half angle directly and stays precise near 180.
    Vec3 h = Normalize(a + b);
    // Opposite directions cancel and leave no half-way direction. Any perpendicular axis serves
    // for a half turn, whose quaternion has w = 0.
    if (h == Vec3(0)) {
        Vec3 axis = Normalize(ProjectOnPlane(Vec3s::up, a));
        if (axis == Vec3(0)) axis = Normalize(ProjectOnPlane(Vec3s::forward, a));
        return Quat(0, axis.x, axis.y, axis.z);
    }
    // The dot product is the cosine of the half angle and the cross product's length is its sine,
    // just what a quaternion stores. Right to up gives w and z of about 0.707, a 90 degree turn
    // about z.
    Vec3 c = glm::cross(a, h);
    return Normalize(Quat(glm::dot(a, h), c.x, c.y, c.z));
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) { return Normalize(glm::slerp(a, b, t)); }

Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
    // q and -q are the same rotation; flipping b when the dot product is negative picks the nearer
    // one.
    Quat e = glm::dot(a, b) < 0 ? -b : b;
    return Normalize(Quat(std::lerp(a.w, e.w, t), std::lerp(a.x, e.x, t), std::lerp(a.y, e.y, t),
                          std::lerp(a.z, e.z, t)));
}

float Angle(const Quat& a, const Quat& b) {
    // The relative rotation from a to b. Taking |w| below treats d and -d alike, which keeps the
    // angle within 180.
    Quat d = glm::conjugate(a) * b;
    return 2.0f * std::atan2(glm::length(Vec3(d.x, d.y, d.z)), std::fabs(d.w)) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    float step = std::max(0.0f, maxDegrees);
    // Also catches an angle of zero, so the division below is defined. At 90 degrees apart with a
    // step of 30, t is 1/3.
    if (angle <= step) return to;
    return SlerpUnclamped(from, to, step / angle);
}

}  // namespace engine
