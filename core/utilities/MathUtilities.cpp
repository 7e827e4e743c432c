// Quaternion log, exp, slerp and squad, and the three-piece ease curve.
#include "core/utilities/MathUtilities.h"

#include <cmath>

using engine::Quat;

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPiD = 3.141592653589793;

Quat Q(float x, float y, float z, float w) {
    Quat q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

Quat Weighted(const Quat& p, double a, const Quat& q, double b) {
    return Q(static_cast<float>(a * p.x + b * q.x), static_cast<float>(a * p.y + b * q.y),
             static_cast<float>(a * p.z + b * q.z), static_cast<float>(a * p.w + b * q.w));
}

}  // namespace

float MathUtilities::GetQuatLength(const Quat& q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

Quat MathUtilities::GetQuatConjugate(const Quat& q) { return Q(-q.x, -q.y, -q.z, q.w); }

Quat MathUtilities::GetQuatLog(const Quat& q) {
    // acos needs a value within -1 to 1, and rounding can push w of a unit quaternion just past
    // that.
    if (std::fabs(q.w) < 1) {
        float theta = std::acos(q.w);
        float s = std::sin(theta);
        if (std::fabs(s) > 0.0001f) {
            // The result's length is half the rotation angle: for a quarter turn about z, z = w =
            // 0.7071, theta is 0.7854, k is 1.1107 and the new z is 0.7854.
            float k = theta / s;
            return Q(q.x * k, q.y * k, q.z * k, 0);
        }
    }
    return Q(q.x, q.y, q.z, 0);
}

Quat MathUtilities::GetQuatExp(const Quat& q) {
    float theta = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    float s = std::sin(theta), c = std::cos(theta);
    // Near theta 0 the quotient s / theta tends to 1, so the vector part can pass unchanged and 0
    // / 0 is avoided.
    if (std::fabs(s) > 0.0001f) {
        float k = s / theta;
        return Q(q.x * k, q.y * k, q.z * k, c);
    }
    return Q(q.x, q.y, q.z, c);
}

Quat MathUtilities::Slerp(const Quat& p, const Quat& q, float t) {
    double d = static_cast<double>(p.x) * q.x + static_cast<double>(p.y) * q.y + static_cast<double>(p.z) * q.z +
               static_cast<double>(p.w) * q.w;
    // Near d = -1 sin(theta) nears 0, and the weights below would blow up.
    if (d + 1 > 0.00001) {
        double a, b;
        // Almost equal quaternions also have a vanishing sine, so plain linear weights stand in
        // for it. Otherwise, with d = 0 and t = 0.5, both weights are 0.7071.
        if (1 - d > 0.00001) {
            double theta = std::acos(d), s = std::sin(theta);
            a = std::sin((1 - t) * theta) / s;
            b = std::sin(t * theta) / s;
        } else {
            a = 1 - t;
            b = t;
        }
        return Weighted(p, a, q, b);
    }
    // Its dot product with p cancels to 0: -xy + yx - zw + wz.
    Quat perpendicular = Q(-p.y, p.x, -p.w, p.z);
    return Weighted(p, std::sin((1 - t) * kHalfPi), perpendicular, std::sin(t * kHalfPi));
}

Quat MathUtilities::GetQuatSquad(float t, const Quat& q0, const Quat& q1, const Quat& a0, const Quat& a1) {
    // The outer weight is 0 at t = 0 and t = 1, so the curve meets q0 and q1 exactly there; it
    // peaks at 0.5 in the middle.
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2 * t * (1 - t));
}

Quat MathUtilities::GetSquadIntermediate(const Quat& q0, const Quat& q1, const Quat& q2) {
    Quat inv = GetQuatConjugate(q1);
    // Multiplying by the inverse of q1 expresses each neighbour relative to q1. With evenly spaced
    // neighbours the two logs cancel, and the control point is q1 itself.
    Quat l0 = GetQuatLog(inv * q0);
    Quat l2 = GetQuatLog(inv * q2);
    Quat sum = Q(-(l0.x + l2.x) / 4, -(l0.y + l2.y) / 4, -(l0.z + l2.z) / 4, -(l0.w + l2.w) / 4);
    return q1 * GetQuatExp(sum);
}

float MathUtilities::Ease(float t, float k1, float k2) {
    // Outside the domain the sine pieces divide by zero (k1 = 0, k2 = 1) or run backwards.
    double kk1 = engine::Clamp01(k1);
    double kk2 = engine::Clamp(static_cast<double>(k2), kk1, 1.0);
    double tt = engine::Clamp01(t);
    // The unscaled distance of all three pieces, which brings the end to 1. For k1 = 0.25 and k2 =
    // 0.75 it is 0.8183; at t = 0.5 v is 0.4092, giving 0.5.
    double f = 2 * kk1 / kPiD + (kk2 - kk1) + 2 * (1 - kk2) / kPiD;
    double v;
    if (tt < kk1)
        v = kk1 * (2 / kPiD) * (std::sin((tt / kk1) * kHalfPi - kHalfPi) + 1);
    else if (tt < kk2 || kk2 >= 1)
        v = 2 * kk1 / kPiD + tt - kk1;
    else
        v = 2 * kk1 / kPiD + kk2 - kk1 + (1 - kk2) * (2 / kPiD) * std::sin(((tt - kk2) / (1 - kk2)) * kHalfPi);
    return static_cast<float>(v / f);
}
