// The implicit spring between two anchors, as constraint rows for Bullet's solver.
#include "engine/physics/SoftDistanceConstraint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
// Below this range length the anchors are held together on all three axes.
constexpr float kPointRange = 1e-4f;
// A setting that is negative, NaN or infinite counts as 0: either would turn the rows' targets
// into NaN (0/0 or inf/inf) and spread it through the solver.
float Setting(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
}

SoftDistanceConstraint::SoftDistanceConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b), pivotA_(pivotA), pivotB_(pivotB) {}

void SoftDistanceConstraint::Measure() {
    worldA_ = m_rbA.getCenterOfMassTransform() * pivotA_;
    worldB_ = m_rbB.getCenterOfMassTransform() * pivotB_;
    distance_ = (worldA_ - worldB_).length();
    lo_ = std::max(0.0f, minDistance);
    hi_ = std::max(lo_, maxDistance);
}

void SoftDistanceConstraint::getInfo1(btConstraintInfo1* info) {
    Measure();
    rows_ = 0;
    point_ = hi_ < kPointRange;
    if (Setting(spring) <= 0 && Setting(damper) <= 0)
        rows_ = 0;
    else if (point_)
        rows_ = 3;
    else if (distance_ > hi_ || distance_ < lo_)
        rows_ = 1;
    info->m_numConstraintRows = rows_;
    info->nub = point_ ? rows_ : 0;
}

void SoftDistanceConstraint::getInfo2(btConstraintInfo2* info) {
    if (!rows_) return;
    const float h = 1.0f / info->fps;
    const float k = Setting(spring);
    const float c = Setting(damper);
    const btVector3 rA = worldA_ - m_rbA.getCenterOfMassPosition();
    const btVector3 rB = worldB_ - m_rbB.getCenterOfMassPosition();
    // Velocities the solver starts from: this step's forces (gravity included) already applied.
    const btVector3 vA = m_rbA.getLinearVelocity() + m_rbA.getTotalForce() * (m_rbA.getInvMass() * h);
    const btVector3 wA = m_rbA.getAngularVelocity() + m_rbA.getInvInertiaTensorWorld() * m_rbA.getTotalTorque() * h;
    const btVector3 vB = m_rbB.getLinearVelocity() + m_rbB.getTotalForce() * (m_rbB.getInvMass() * h);
    const btVector3 wB = m_rbB.getAngularVelocity() + m_rbB.getInvInertiaTensorWorld() * m_rbB.getTotalTorque() * h;
    const btVector3 pointVelocity = (vA + wA.cross(rA)) - (vB + wB.cross(rB));
    const int s = info->rowskip;
    const btVector3 delta = worldA_ - worldB_;
    for (int row = 0; row < rows_; ++row) {
        btVector3 n;
        float error;
        if (point_) {
            n = btVector3(row == 0, row == 1, row == 2);
            error = delta[row];
        } else {
            n = distance_ > 1e-6f ? delta / distance_ : btVector3(0, 1, 0);
            error = distance_ > hi_ ? distance_ - hi_ : distance_ - lo_;
        }
        btVector3 angA = rA.cross(n);
        btVector3 angB = -rB.cross(n);
        for (int i = 0; i < 3; ++i) {
            info->m_J1linearAxis[row * s + i] = n[i];
            info->m_J1angularAxis[row * s + i] = angA[i];
            info->m_J2linearAxis[row * s + i] = -n[i];
            info->m_J2angularAxis[row * s + i] = angB[i];
        }
        btScalar inv = m_rbA.getInvMass() + angA.dot(m_rbA.getInvInertiaTensorWorld() * angA) + m_rbB.getInvMass() +
                       angB.dot(m_rbB.getInvInertiaTensorWorld() * angB);
        float effMass = inv > 1e-12f ? 1.0f / inv : 0.0f;
        // The implicit spring and damper over one step, for this row alone: with m the row's
        // effective mass, the speed along it ends at (a·v0 + e)/(1 + a), where e = −k·x/(k·h + c)
        // and a = m/(h·(k·h + c)). Bullet's solver reaches a target speed exactly and takes no
        // softness above 1, so the softness is folded into the target and the rows stay hard.
        float denom = k * h + c;
        float target = -error * k / denom;
        float a = effMass / (h * denom);
        float v0 = n.dot(pointVelocity);
        info->m_constraintError[row * s] = (a * v0 + target) / (1 + a);
        info->cfm[row * s] = 0;
        if (point_) continue;
        // Outside the range the spring only pulls back in (or pushes back out).
        if (distance_ > hi_) {
            info->m_lowerLimit[row * s] = -SIMD_INFINITY;
            info->m_upperLimit[row * s] = 0;
        } else {
            info->m_lowerLimit[row * s] = 0;
            info->m_upperLimit[row * s] = SIMD_INFINITY;
        }
    }
}

}  // namespace engine
