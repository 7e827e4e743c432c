// Base of the joints: ties the rigid body on its object to a connected body, or to a point of the
// world when there is none. Destroying or disabling the component removes the joint.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Behaviour {
public:
    Joint();
    ~Joint() override;

    // The rigid body on the joint's own object (required).
    Rigidbody* body() const;
    Rigidbody* connectedBody() const { return connected_.get(); }
    // Null ties the body to the world. A connected body that is later destroyed leaves the joint
    // inert (it does not fall back to the world) until another body is set.
    void SetConnectedBody(Rigidbody* rb);
    // Anchor in the object's local frame.
    const Vec3& anchor() const { return anchor_; }
    void SetAnchor(const Vec3& a);
    // Anchor in the connected body's object frame, or a world point without a connected body.
    const Vec3& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vec3& a);
    // When on, the connected anchor is placed where the anchor is when the joint is first built.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    // Whether the two bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    // True while the joint holds (both bodies present in the world).
    bool isHolding() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

protected:
    // Rotation of the joint frame in the object's frame (its x axis is the hinge axis).
    virtual Quat AxisFrame() const { return Quat(1, 0, 0, 0); }
    // The Bullet constraint between a and b, frames in each body's own frame.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                const btTransform& frameB) = 0;
    // Before each step: pushes the current settings into the constraint.
    virtual void Refresh(btTypedConstraint& c) {}
    // Anchors or bodies changed: the constraint is rebuilt at the next step.
    void Rebuild();
    // Settings changed: the bodies wake to feel them.
    void Wake();
    btTypedConstraint* constraint() const { return constraint_.get(); }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* builtA_ = nullptr;
    Rigidbody* builtB_ = nullptr;
    Ref<Rigidbody> connected_;
    bool hadConnected_ = false;
    Vec3 anchor_{0, 0, 0};
    Vec3 connectedAnchor_{0, 0, 0};
    Quat connectedRotation_{1, 0, 0, 0};
    bool autoConfigure_ = true;
    bool configured_ = false;
    bool enableCollision_ = false;
    bool ignoring_ = false;
};

}  // namespace engine
