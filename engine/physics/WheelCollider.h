// A wheel on raycasts: a suspension along the object's down axis with spring and damper, tyre
// friction forward and sideways, motor and brake torque and steering, pushing its rigid body.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/JointSettings.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class WheelCollider : public Collider {
public:
    WheelCollider();

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r > 0 ? r : 0; }
    // Travel of the suspension, m; the ray reaches suspensionDistance + radius below the centre.
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float d) { suspensionDistance_ = d > 0 ? d : 0; }
    // The top of the suspension (the wheel centre when fully compressed), in the object's frame.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c) { center_ = c; }
    // spring N/m, damper N·s/m; targetPosition is the share of the travel (0 fully extended,
    // 1 fully compressed) at which the spring pushes nothing.
    const JointSpring& suspensionSpring() const { return spring_; }
    void SetSuspensionSpring(const JointSpring& s) { spring_ = s; }
    const WheelFrictionCurve& forwardFriction() const { return forward_; }
    void SetForwardFriction(const WheelFrictionCurve& c) { forward_ = c; }
    const WheelFrictionCurve& sidewaysFriction() const { return sideways_; }
    void SetSidewaysFriction(const WheelFrictionCurve& c) { sideways_ = c; }
    // Mass of the wheel itself, kg (spins the wheel while it is off the ground).
    float mass() const { return mass_; }
    void SetMass(float m) { mass_ = m > 0 ? m : 0.01f; }

    // N·m; positive drives forward. The brake torque (never negative) stops the wheel's rolling.
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float t) { motorTorque_ = t; }
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float t) { brakeTorque_ = t > 0 ? t : 0; }
    // Degrees about the object's up axis; positive turns towards the right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float deg) { steerAngle_ = deg; }

    // State after the last fixed step.
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel centre and rotation (steering and spin) in world space.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    float rpm() const { return rpm_; }
    // How far the suspension is compressed, m (0 fully extended).
    float compression() const { return compression_; }

protected:
    Shape BuildShape(const Vec3& scale) const override;
    float Volume(const Vec3& scale) const override { return 0; }

private:
    friend class PhysicsWorld;
    // First pass of a fixed step: the suspension ray.
    void Probe(PhysicsWorld& world);
    // Second pass: forces on the body, shared with the other grounded wheels of that body.
    void Apply(float dt, const Vec3& gravity);

    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    Vec3 center_{0, 0, 0};
    JointSpring spring_{35000, 4500, 0.5f};
    WheelFrictionCurve forward_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sideways_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float mass_ = 20;
    float motorTorque_ = 0;
    float brakeTorque_ = 0;
    float steerAngle_ = 0;

    bool grounded_ = false;
    bool wasGrounded_ = false;
    WheelHit hit_;
    Ref<Rigidbody> groundBody_;
    float hitDistance_ = 0;
    float compression_ = 0;
    float lastCompression_ = 0;
    float rpm_ = 0;
    float spin_ = 0;  // radians
    Vec3 origin_{0, 0, 0};
    Vec3 up_{0, 1, 0};
};

}  // namespace engine
