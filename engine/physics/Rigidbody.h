// A rigid body moved by the physics world: mass, centre of mass, velocities, drag, gravity, kinematic
// and sleep states, axis constraints, forces and torques.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;
class WheelCollider;

// How a force or torque acts: Force (N, over the step, mass counts), Acceleration (m/s², over the
// step, mass ignored), Impulse (N·s, at once, mass counts), VelocityChange (m/s, at once, mass ignored).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// World axes along which a body may not move or turn.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) { return (uint32_t(set) & uint32_t(flag)) != 0; }

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Values of 0 or less are refused (logged).
    void SetMass(float kg);
    // Drag laws applied by the world each fixed step: v ← v·max(0, 1 − drag·Δt); negative counts as 0.
    float drag() const { return drag_; }
    void SetDrag(float d) { drag_ = d; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d) { angularDrag_ = d; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    // A kinematic body is moved only by code and pushes dynamic bodies without being pushed.
    void SetKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);

    // Velocity of the centre of mass (m/s) and angular velocity (rad/s), world axes.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    // Angular speed cap in rad/s applied after each step (7 by default).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float w) { maxAngularVelocity_ = w > 0 ? w : 0; }

    // Centre of mass in the object's local frame. By default it follows the colliders (their
    // volume-weighted centre); setting it fixes it until ResetCenterOfMass.
    Vec3 centerOfMass() const;
    void SetCenterOfMass(const Vec3& local);
    void ResetCenterOfMass();
    Vec3 worldCenterOfMass() const;
    // Principal moments of inertia (kg·m²) from the colliders, and the rotation of the principal
    // axes in the object's frame. Setting the moments overrides them (principal axes = object axes).
    Vec3 inertiaTensor() const { return inertia_; }
    Quat inertiaTensorRotation() const { return principal_; }
    void SetInertiaTensor(const Vec3& moments);
    void ResetInertiaTensor();

    // Speed (m/s, and rad/s for turning) under which a body may fall asleep after a while.
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float v);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // Velocity of a point moving with the body.
    Vec3 GetPointVelocity(const Vec3& worldPoint) const;
    Vec3 GetRelativePointVelocity(const Vec3& localPoint) const;

    // The pose of the body's object as the physics holds it.
    Vec3 position() const;
    Quat rotation() const;
    // Teleports: the object and the body go there at once and keep their velocities.
    // Velocities, forces, poses and mass settings that are not finite are ignored (logged).
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void Teleport(const Vec3& p, const Quat& q);
    // A kinematic body travels there during the next step (its speed is what pushes others);
    // a dynamic body is teleported.
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& q);

    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    bool MovedByCode() const;
    friend class PhysicsWorld;
    friend class WheelCollider;
    void ApplyMassProps();
    void ApplyGravity();
    void ApplyFactors();
    void ApplySleepThreshold();
    btRigidBody& bt() const { return *body_; }
    // True (and reported once per body) when a value is not finite and must be ignored.
    bool Refused(bool finite, const char* what);

    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    PhysicsWorld* world_ = nullptr;
    std::vector<Collider*> colliders_;  // every collider owned (compound children and own objects)
    std::vector<Collider*> children_;   // compound children by child index
    bool inBullet_ = false;
    bool shapeDirty_ = true;
    int depth_ = 0;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool kinematicAsleep_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7;
    float sleepThreshold_ = 0.1f;

    // Body frame = object pose · translate(comOffset_) · rotate(principal_); comOffset_ in world
    // units along the object's axes.
    Vec3 comOffset_{0, 0, 0};
    bool comSet_ = false;
    Vec3 comLocalSet_{0, 0, 0};
    Quat principal_{1, 0, 0, 0};
    Vec3 inertia_{1, 1, 1};
    Vec3 unitInertia_{0.1f, 0.1f, 0.1f};  // per kg
    bool inertiaSet_ = false;

    // The object's world pose as last written by the physics (teleport detection).
    Vec3 writtenPos_{0, 0, 0};
    Quat writtenRot_{1, 0, 0, 0};
    bool hasMoveTarget_ = false;
    Vec3 movePos_{0, 0, 0};
    Quat moveRot_{1, 0, 0, 0};
    Vec3 preStepVelocity_{0, 0, 0};
    bool wasActive_ = false;
    int groundedWheels_ = 0;
    bool warnedNonFinite_ = false;
};

}  // namespace engine
