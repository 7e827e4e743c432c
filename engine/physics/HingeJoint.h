// A hinge joint: the body turns about one axis through the anchor, optionally within limits,
// pulled towards a target angle by a spring, or driven by a motor.
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointSettings.h"

namespace engine {

class HingeJoint : public Joint {
public:
    // In the object's local frame; a zero axis counts as x.
    const Vec3& axis() const { return axis_; }
    void SetAxis(const Vec3& a);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on) {
        useLimits_ = on;
        Wake();
    }
    // Degrees from the pose the joint was built in.
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& l) {
        limits_ = l;
        Wake();
    }
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool on) {
        useSpring_ = on;
        Wake();
    }
    const JointSpring& spring() const { return spring_; }
    void SetSpring(const JointSpring& s) {
        spring_ = s;
        Wake();
    }
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on) {
        useMotor_ = on;
        Wake();
    }
    const JointMotor& motor() const { return motor_; }
    void SetMotor(const JointMotor& m) {
        motor_ = m;
        Wake();
    }
    // Degrees turned about the axis since the joint was built (0 while it does not hold).
    float angle() const;

protected:
    Quat AxisFrame() const override;
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
    void Refresh(btTypedConstraint& c) override;

private:
    Vec3 axis_{1, 0, 0};
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace engine
