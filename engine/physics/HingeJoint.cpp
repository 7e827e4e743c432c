// A hinge joint on Bullet's six-degree spring constraint: the joint frame's x axis turns, all
// else is locked.
#include "engine/physics/HingeJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
// Settings that are not finite count as 0: Bullet's solver would carry them into the bodies.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
// For stiffness, damping and force, where a negative value counts as 0 as well.
float Positive(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
}  // namespace

void HingeJoint::SetAxis(const Vec3& a) {
    axis_ = a;
    // The axis is built into the constraint's frames, so it needs a rebuild, while limits, spring
    // and motor can be updated in place by Refresh.
    Rebuild();
}

Quat HingeJoint::AxisFrame() const {
    Vec3 x = Normalize(axis_);
    // A zero axis has no direction to use and falls back to x; NaN passes the zero test and is
    // caught by the second one.
    if (SqrMagnitude(x) == 0 || !bt::Finite(x)) x = Vec3s::right;
    return FromToRotation(Vec3s::right, x);
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
    // Equal lower and upper limits lock an axis, so the two anchors stay together.
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    // The angular limits are set there, so a new constraint starts with the current settings.
    Refresh(*c);
    return c;
}

void HingeJoint::Refresh(btTypedConstraint& tc) {
    auto& c = static_cast<btGeneric6DofSpring2Constraint&>(tc);
    if (useLimits_) {
        float lo = Finite(limits_.min) * kDeg2Rad, hi = Finite(limits_.max) * kDeg2Rad;
        // Reversed limits would otherwise free the axis, as in the branch below: 90 and -45 become
        // -45 to 90.
        if (lo > hi) std::swap(lo, hi);
        c.setAngularLowerLimit(btVector3(lo, 0, 0));
        c.setAngularUpperLimit(btVector3(hi, 0, 0));
    } else {
        // Lower above upper leaves the axis free.
        c.setAngularLowerLimit(btVector3(1, 0, 0));
        c.setAngularUpperLimit(btVector3(-1, 0, 0));
    }
    // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5, so 3 is the turn about
    // the frame's x axis.
    c.enableSpring(3, useSpring_);
    if (useSpring_) {
        c.setStiffness(3, Positive(spring_.spring));
        c.setDamping(3, Positive(spring_.damper));
        c.setEquilibriumPoint(3, Finite(spring_.targetPosition) * kDeg2Rad);
    }
    c.enableMotor(3, useMotor_);
    if (useMotor_) {
        c.setTargetVelocity(3, Finite(motor_.targetVelocity) * kDeg2Rad);
        c.setMaxMotorForce(3, Positive(motor_.force));
    }
}

float HingeJoint::angle() const {
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(constraint());
    if (!c) return 0;
    // The stored angle dates from the last time the transforms were worked out, so it is brought
    // up to date with the bodies' poses first.
    c->calculateTransforms();
    // getAngle counts angular axes alone: its 0 is the same axis as 3 in Refresh.
    return c->getAngle(0) * kRad2Deg;
}

}  // namespace engine
