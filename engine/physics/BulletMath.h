// Conversions between the engine's GLM types and Bullet's, for the physics sources only.
#pragma once

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/Math.h"

namespace engine::bt {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }
inline Quat RotationOf(const btTransform& t) { return FromBt(t.getRotation()); }
// NaN or infinity anywhere in a body's pose or speed spreads through the solver to every body it
// touches: values like that are stopped before they reach Bullet.
inline bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(const Quat& q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }
inline bool Finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }
inline bool Finite(const btTransform& t) {
    const btMatrix3x3& b = t.getBasis();
    return Finite(t.getOrigin()) && Finite(b[0]) && Finite(b[1]) && Finite(b[2]);
}
// The shape of a body without solid colliders: takes part in nothing.
btCollisionShape* NoShape();

}  // namespace engine::bt
