// Watching the vehicle from a fixed point.
#include "missions/ReplayCameraLookAt.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Turns a fixed camera towards the aircraft and narrows the lens with distance, starting from the
// currentFieldOfView that OnEnable and SetZoom store.
void ReplayCameraLookAt::OnEnable() {
    TakeMainCamera(transform());
    currentFieldOfView = InitialFieldOfView;
}

void ReplayCameraLookAt::Update() {
    Aircraft* a = Vehicle();
    if (!a) return;
    const Vec3 at = a->transform().position();
    transform().LookAt(at);
    Camera* cam = MainCameraComponent();
    if (!Zoom || !cam) return;
    const float d = Distance(transform().position(), at);
    // The added degree keeps the view above zero: a value of 60 gives 61 close by, 4.75 at 500 m
    // and 1 from 1000 m.
    cam->fieldOfView = currentFieldOfView + 1 - currentFieldOfView * EaseOut4(d);
    cam->nearClipPlane = NearClipAt(d);
}

void ReplayCameraLookAt::SetZoom(float z) {
    if (SceneObject* main = MainCamera(); main && main->activeInHierarchy()) currentFieldOfView = InitialFieldOfView * (1 + z);
}
