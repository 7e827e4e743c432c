// Base of the colliders: a shape on a scene object whose name, tag and layer are what the game sees;
// trigger colliders report overlaps and push nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool on);
    // Friction and bounciness of the surface; two touching surfaces use the average of each.
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    // The body this collider moves with: the nearest enabled rigid body on its object or above it;
    // null for a static collider. Settled at the next physics step or query.
    Rigidbody* attachedRigidbody() const;

    // A ray against this collider alone (triggers included).
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance);

    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

protected:
    struct Shape {
        std::unique_ptr<btCollisionShape> shape;
        // Where the shape's frame sits in the object's local frame (unscaled position offset).
        Vec3 center{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
    };
    // Builds the shape with its dimensions scaled by the object's world scale; an empty shape
    // means the collider takes no part in Bullet (the wheel collider).
    virtual Shape BuildShape(const Vec3& scale) const = 0;
    // Shapes that cannot sit in a moving compound (meshes, heightfields) get an object of their own.
    virtual bool needsOwnObject() const { return false; }
    // Volume used to share the body's mass among its colliders.
    virtual float Volume(const Vec3& scale) const = 0;
    // Call before changing anything BuildShape reads: the old shape leaves the world at once
    // (it may point at data about to change) and a new one is built at the next step or query.
    void ShapeChanged();
    // Reports a dimension that is not finite; the setter keeps the old value.
    void NotFinite(const char* what) const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // set while registered
    Rigidbody* body_ = nullptr;      // the owning body once assigned
    bool assigned_ = false;
    bool inCompound_ = false;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object: static, or following its body
    Vec3 shapeCenter_{0, 0, 0};
    Quat shapeRotation_{1, 0, 0, 0};
    // Pose of the shape in the owning body's object frame, or in the world for a static collider.
    Vec3 offsetPos_{0, 0, 0};
    Quat offsetRot_{1, 0, 0, 0};
    Vec3 trackedPos_{0, 0, 0};  // the object's world pose last given to a static object
    Quat trackedRot_{1, 0, 0, 0};
    float volume_ = 0;
    uint64_t serial_ = 0;  // creation order: keeps event order independent of addresses
    // The behaviours that hear this collider's events, kept while the components they were
    // found among (seen_) are all still there.
    std::vector<Behaviour*> receivers_;
    std::vector<Ref<Component>> seen_;

    bool trigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0;
};

}  // namespace engine
