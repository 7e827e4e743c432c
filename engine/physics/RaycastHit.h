// What a ray or sphere cast found: point, normal, distance and the collider hit.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    // Faces the ray's origin, also for a surface hit from behind.
    Vec3 normal{0, 0, 0};
    float distance = 0;
    Ref<Collider> collider;
    // The body the collider moves with; null for a static collider.
    Ref<Rigidbody> rigidbody;

    // The collider's object and transform; null once the collider is gone.
    SceneObject* sceneObject() const;
    Transform* transform() const;
};

// Whether a query reports trigger colliders.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

}  // namespace engine
