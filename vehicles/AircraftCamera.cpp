// Mounting the level's main camera on a vehicle's camera position.
#include "vehicles/AircraftCamera.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

// Attaches the level's main camera to this object and zeroes its local pose, so it moves with the
// vehicle. The parent is set first because the pose is relative to it. Without a level or camera,
// Init does nothing.
void AircraftCamera::Init() {
    Level* level = Level::ActiveLevel.get();
    if (engine::SceneObject* main = level ? level->MainCamera.get() : nullptr) Mount(*main);
}

void AircraftCamera::Mount(engine::SceneObject& camera) {
    if (auto* cam = camera.GetComponent<engine::Camera>()) {
        cam->fieldOfView = FieldOfView;
        cam->nearClipPlane = NearClipPlane;
    }
    camera.transform().SetParent(&transform(), false);
    camera.transform().SetLocalPosition(engine::Vec3s::zero);
    camera.transform().SetLocalRotation(engine::kIdentity);
}
