// A spring joint on the soft distance constraint.
#include "engine/physics/SpringJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/SoftDistanceConstraint.h"

namespace engine {

// Builds the soft distance constraint from the frames' origins alone, since a spring ignores their
// rotation, and copies the joint's settings into it through Refresh.
std::unique_ptr<btTypedConstraint> SpringJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                 const btTransform& frameB) {
    auto c = std::make_unique<SoftDistanceConstraint>(a, b, frameA.getOrigin(), frameB.getOrigin());
    Refresh(*c);
    return c;
}

void SpringJoint::Refresh(btTypedConstraint& c) {
    // The cast relies on CreateConstraint making no other type.
    auto& s = static_cast<SoftDistanceConstraint&>(c);
    s.spring = spring_;
    s.damper = damper_;
    s.minDistance = minDistance_;
    s.maxDistance = maxDistance_;
}

float SpringJoint::currentDistance() const {
    auto* s = static_cast<const SoftDistanceConstraint*>(constraint());
    // Without a constraint there is no measured distance, so 0 is returned.
    return s ? s->distance() : 0;
}

}  // namespace engine
