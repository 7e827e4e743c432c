// Quaternion maths for smooth camera and object paths (log, exp, slerp, squad) and an
// ease-in, constant-speed, ease-out curve. Quaternions are unit: the conjugate is the inverse.
#pragma once

#include "engine/Math.h"

class MathUtilities {
public:
    MathUtilities() = delete;

    static float GetQuatLength(const engine::Quat& q);
    static engine::Quat GetQuatConjugate(const engine::Quat& q);
    static engine::Quat GetQuatLog(const engine::Quat& q);
    static engine::Quat GetQuatExp(const engine::Quat& q);
    // Spherical interpolation without the sign flip towards the shorter arc; nearly opposite
    // quaternions go through the one perpendicular to p.
    static engine::Quat Slerp(const engine::Quat& p, const engine::Quat& q, float t);
    // Spherical quadrangle interpolation between q0 and q1 with the inner control points a0, a1.
    static engine::Quat GetQuatSquad(float t, const engine::Quat& q0, const engine::Quat& q1, const engine::Quat& a0,
                                     const engine::Quat& a1);
    // The inner control point of q1 between its neighbours q0 and q2.
    static engine::Quat GetSquadIntermediate(const engine::Quat& q0, const engine::Quat& q1, const engine::Quat& q2);
    // 0 at t = 0 and 1 at t = 1: a sine ease-in up to k1, constant speed to k2, a sine ease-out
    // after. Meant for 0 < k1 <= k2 < 1; k1 = 0 or k2 = 1 drop that ease, and t, k1, k2 are kept
    // within 0 <= k1 <= k2 <= 1, 0 <= t <= 1.
    static float Ease(float t, float k1, float k2);
};
