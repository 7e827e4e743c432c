// A spring joint: a spring and damper between the anchors that acts when their distance leaves
// [minDistance, maxDistance].
#pragma once

#include "engine/physics/Joint.h"

namespace engine {

class SpringJoint : public Joint {
public:
    // N/m and N·s/m.
    float spring() const { return spring_; }
    void SetSpring(float k) {
        spring_ = k > 0 ? k : 0;
        Wake();
    }
    float damper() const { return damper_; }
    void SetDamper(float c) {
        damper_ = c > 0 ? c : 0;
        Wake();
    }
    // A maximum below the minimum counts as the minimum.
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d) {
        minDistance_ = d > 0 ? d : 0;
        Wake();
    }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) {
        maxDistance_ = d > 0 ? d : 0;
        Wake();
    }
    // Distance between the anchors at the last step (0 while the joint does not hold).
    float currentDistance() const;

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
    void Refresh(btTypedConstraint& c) override;

private:
    float spring_ = 10;
    float damper_ = 0.2f;
    float minDistance_ = 0;
    float maxDistance_ = 0;
};

}  // namespace engine
