// What a collision event carries: the other collider and body, relative velocity and contact points.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vec3 point{0, 0, 0};
    // Points from the other collider towards this one.
    Vec3 normal{0, 0, 0};
    // Negative while the shapes overlap.
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    // The other side of the contact.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    // Velocity of the other body relative to this one before the step that made the contact.
    Vec3 relativeVelocity{0, 0, 0};
    // Total impulse the solver applied to resolve the contact in the last step.
    Vec3 impulse{0, 0, 0};
    std::vector<ContactPoint> contacts;

    SceneObject* sceneObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
