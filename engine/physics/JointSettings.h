// Settings records of the joints: spring, angle limits and motor.
#pragma once

namespace engine {

struct JointSpring {
    float spring = 0;          // N·m per radian (hinge)
    float damper = 0;          // N·m·s per radian
    float targetPosition = 0;  // degrees
};

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
};

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // largest torque, N·m
};

}  // namespace engine
