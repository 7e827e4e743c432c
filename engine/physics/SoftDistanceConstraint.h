// A Bullet constraint that keeps two anchor points between a minimum and a maximum distance
// through an implicit spring and damper, stable at any stiffness.
#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace engine {

class SoftDistanceConstraint : public btTypedConstraint {
public:
    SoftDistanceConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB);

    // Spring N/m and damper N·s/m acting only outside [minDistance, maxDistance]; a range of zero
    // length holds the anchors on one point.
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
    // Current distance between the anchors (after the last solver setup).
    float distance() const { return distance_; }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    void Measure();
    btVector3 pivotA_, pivotB_;
    btVector3 worldA_, worldB_;
    float distance_ = 0;
    float lo_ = 0, hi_ = 0;
    int rows_ = 0;
    bool point_ = false;
};

}  // namespace engine
