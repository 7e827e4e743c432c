// Looking down on the vehicle.
#include "missions/ReplayCameraUp.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Holds the camera above its subject with a fixed downward rotation, so the picture does not turn
// with the aircraft's heading.
void ReplayCameraUp::FixedUpdate() {
    Aircraft* a = AboveVehicle ? Vehicle() : nullptr;
    Transform* parent = a ? &a->transform() : transform().parent();
    if (!parent) return;
    transform().SetPosition(parent->position() + Vec3s::up * positionY);
    transform().SetEulerAngles(Vec3(90, 0, 0));
}
