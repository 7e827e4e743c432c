// A hinge joint on Bullet's six-degree spring constraint: the joint frame's x axis turns, all
// else is locked.
#include "engine/physics/HingeJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

void HingeJoint::SetAxis(const Vec3& a) {
    axis_ = a;
    Rebuild();
}

Quat HingeJoint::AxisFrame() const {
    Vec3 x = Normalize(axis_);
    if (SqrMagnitude(x) == 0) x = Vec3s::right;
    return FromToRotation(Vec3s::right, x);
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    Refresh(*c);
    return c;
}

void HingeJoint::Refresh(btTypedConstraint& tc) {
    auto& c = static_cast<btGeneric6DofSpring2Constraint&>(tc);
    if (useLimits_) {
        float lo = limits_.min * kDeg2Rad, hi = limits_.max * kDeg2Rad;
        if (lo > hi) std::swap(lo, hi);
        c.setAngularLowerLimit(btVector3(lo, 0, 0));
        c.setAngularUpperLimit(btVector3(hi, 0, 0));
    } else {
        // Lower above upper leaves the axis free.
        c.setAngularLowerLimit(btVector3(1, 0, 0));
        c.setAngularUpperLimit(btVector3(-1, 0, 0));
    }
    c.enableSpring(3, useSpring_);
    if (useSpring_) {
        c.setStiffness(3, spring_.spring > 0 ? spring_.spring : 0);
        c.setDamping(3, spring_.damper > 0 ? spring_.damper : 0);
        c.setEquilibriumPoint(3, spring_.targetPosition * kDeg2Rad);
    }
    c.enableMotor(3, useMotor_);
    if (useMotor_) {
        c.setTargetVelocity(3, motor_.targetVelocity * kDeg2Rad);
        c.setMaxMotorForce(3, motor_.force > 0 ? motor_.force : 0);
    }
}

float HingeJoint::angle() const {
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(constraint());
    if (!c) return 0;
    c->calculateTransforms();
    return c->getAngle(0) * kRad2Deg;
}

}  // namespace engine
