// Keeping the look-down position over its parent.
#include "vehicles/AircraftCameraUp.h"

#include "engine/SceneObject.h"

void AircraftCameraUp::Follow() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    transform().SetPosition(parent->position() + engine::Vec3(0, positionY, 0));
    transform().SetRotation(engine::Euler(90, 0, 0));
}
