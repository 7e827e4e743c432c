// The maths conventions of the engine over GLM: left-handed, y up, z forward;
// Euler angles in degrees applied z, then x, then y; positive pitch is nose down.
#pragma once

#include <limits>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

namespace Vec3s {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
}  // namespace Vec3s

inline const Quat kIdentity{1, 0, 0, 0};

// ---- Euler angles ----

// Rotation from Euler angles in degrees (z first, then x, then y).
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Euler angles in degrees of a rotation, each in [0, 360). Pitch (x) comes back in
// [0, 90] or [270, 360); at pitch 90 or 270 heading and roll are not unique, and the pair
// returned makes the same rotation.
Vec3 EulerAngles(const Quat& q);

// ---- Scalars ----

// v limited to [lo, hi]; the type follows v, so Clamp(x, 0, 1) works for a float x.
// With lo > hi the result is lo whenever v < lo. NaN stays NaN.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr T Clamp(T v, std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// Exact at both ends and monotonic in t; LerpUnclamped extrapolates outside [0, 1].
float LerpUnclamped(float a, float b, float t);
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where v lies between a and b, in [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);

// t wrapped into [0, length); 0 when length <= 0. Never returns -0 or length itself.
float Repeat(float t, float length);
// t bouncing between 0 and length; 0 when length <= 0.
float PingPong(float t, float length);

// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp along the shortest way round (t clamped); the result is not wrapped.
float LerpAngle(float a, float b, float t);

// Steps current towards target by at most maxDelta and never past it; a negative
// maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards along the shortest way round; returns target itself once within maxDelta.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring towards target reaching it in about smoothTime seconds;
// velocity is the caller's state. Never overshoots past target (velocity then becomes 0).
// maxSpeed limits the distance the spring pulls from (maxSpeed * smoothTime); negative
// counts as 0. A deltaTime <= 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// Equal, or within 1e-6 relative to the larger magnitude (or 1e-6 absolute near 0).
bool Approximately(float a, float b);
// Hermite ease between from and to (t clamped).
float SmoothStep(float from, float to, float t);

// 1 for zero (either sign) and positive values, -1 for negatives, NaN for NaN.
float Sign(float f);
// Round half to even; NaN gives 0, values beyond int saturate.
int RoundToInt(float f);
// Floor and ceiling; NaN gives 0, values beyond int saturate.
int FloorToInt(float f);
int CeilToInt(float f);

// Smooth 2D noise in [0, 1], 0.5 at integer points, repeating every 256 units.
float PerlinNoise(float x, float y);

// ---- Vectors ----

inline float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline float Magnitude(const Vec3& v) { return glm::length(v); }
inline float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(b - a); }
inline float Magnitude(const Vec2& v) { return glm::length(v); }
inline float SqrMagnitude(const Vec2& v) { return glm::dot(v, v); }
inline float Distance(const Vec2& a, const Vec2& b) { return glm::length(b - a); }

// Zero for a zero or tiny vector (length <= 1e-5) instead of NaN; NaN stays NaN.
Vec3 Normalize(const Vec3& v);
Vec2 Normalize(const Vec2& v);

// Unsigned angle in degrees in [0, 180]; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);
// Angle from -> to, positive when turning from by that angle about axis reaches to
// (Euler/AngleAxis sense: SignedAngle(forward, right, up) == 90).
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// v projected on the line of onNormal; zero when onNormal is zero.
Vec3 Project(const Vec3& v, const Vec3& onNormal);
// v with its component along planeNormal removed.
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
// v shortened to maxLength if longer; a negative maxLength counts as 0.
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
// Steps current towards target by at most maxDistanceDelta and never past it.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
inline Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// The float SmoothDamp's spring on vectors; maxSpeed limits the length of the pull and
// the result never passes target.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// ---- Quaternions ----

inline float Dot(const Quat& a, const Quat& b) { return glm::dot(a, b); }
// Unit quaternion; identity for a zero or tiny quaternion; NaN stays NaN.
Quat Normalize(const Quat& q);
// The opposite rotation (the conjugate for a unit quaternion).
Quat Inverse(const Quat& q);
// Rotation of degrees about axis (turning forward towards right about up for positive
// degrees); identity for a zero axis.
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (+z) is forward and whose up leans towards up; identity for a
// zero forward. Forward parallel to up turns the shortest way from +z.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3s::up);
// Shortest rotation taking direction from to direction to; identity for zero vectors;
// opposite directions turn about up (or about +z when they lie along up).
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Spherical interpolation the short way round; Slerp clamps t.
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
inline Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }
// Normalised linear interpolation the short way round; Lerp clamps t.
Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
inline Quat Lerp(const Quat& a, const Quat& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Angle between two rotations in degrees, in [0, 180].
float Angle(const Quat& a, const Quat& b);
// Turns from towards to by at most maxDegrees and never past it; negative counts as 0.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace engine
