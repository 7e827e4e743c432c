// Riding beside the vehicle.
#include "missions/ReplayCameraSide.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Keeps the camera at a constant world offset from the aircraft, so it does not swing round when
// the aircraft turns.
void ReplayCameraSide::Update() {
    Aircraft* a = Vehicle();
    if (!a) return;
    const Vec3 at = a->transform().position();
    transform().SetPosition(at + kOffset);
    transform().LookAt(at);
}

void ReplayCameraSide::SetZoom(float z) {
    // A zoom of -0.75 halves the view.
    if (Camera* cam = MainCameraComponent()) cam->fieldOfView = InitialFieldOfView * (1 + z / 1.5f);
}
