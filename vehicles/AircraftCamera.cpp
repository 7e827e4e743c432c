// Mounting the level's main camera on a vehicle's camera position.
#include "vehicles/AircraftCamera.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

void AircraftCamera::Init() {
    Level* level = Level::ActiveLevel.get();
    engine::SceneObject* main = level ? level->MainCamera.get() : nullptr;
    if (!main) return;
    if (auto* cam = main->GetComponent<engine::Camera>()) {
        cam->fieldOfView = FieldOfView;
        cam->nearClipPlane = NearClipPlane;
    }
    main->transform().SetParent(&transform(), false);
    main->transform().SetLocalPosition(engine::Vec3s::zero);
    main->transform().SetLocalRotation(engine::kIdentity);
}
