// Helpers of the raycast hit record.
#include "engine/physics/RaycastHit.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject* RaycastHit::sceneObject() const { return collider ? collider->owner() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
