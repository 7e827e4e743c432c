// Helpers of the collision record.
#include "engine/physics/Collision.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject* Collision::sceneObject() const { return collider ? collider->owner() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
