// Taking the main camera and titling the replay page; the shared helpers of the kinds.
#include "missions/ReplayCamera.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Level.h"
#include "core/Manager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewReplay.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Hands the level's one main camera to whichever replay camera is enabled, and holds the lookups
// and distance curves the kinds share. The lookups go through the active level on each call and
// give null when a link is missing, so callers must check the result. OnEnable takes the camera
// first and then sets its near plane.
Aircraft* ReplayCamera::Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

SceneObject* ReplayCamera::MainCamera() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->MainCamera.get() : nullptr;
}

Camera* ReplayCamera::MainCameraComponent() {
    SceneObject* main = MainCamera();
    return main ? main->GetComponent<Camera>() : nullptr;
}

// At 500 m the quartic gives 0.9375 and the cubic 0.875; both stay at 1 from 1000 m on.
float ReplayCamera::EaseOut4(float d) { return 1 - std::pow(1 - std::min(d, 1000.0f) / 1000, 4.0f); }
float ReplayCamera::EaseOut3(float d) { return 1 - std::pow(1 - std::min(d, 1000.0f) / 1000, 3.0f); }
float ReplayCamera::NearClipAt(float d) { return std::max(2.0f, std::min(d, 1000.0f) - 600); }

void ReplayCamera::TakeMainCamera(Transform& holder) {
    if (SceneObject* main = MainCamera()) {
        main->transform().SetParent(&holder, false);
        main->transform().SetLocalPosition(Vec3s::zero);
        main->transform().SetLocalRotation(kIdentity);
        if (auto* cam = main->GetComponent<Camera>()) {
            // The same camera passes from one kind to the next, so the lens the last one left is
            // replaced here.
            cam->fieldOfView = InitialFieldOfView;
            if (Manager* manager = Manager::instance.get()) cam->cullingMask = manager->MainCameraFullMask;
        }
    }
    if (MenuViewReplay* page = MenuViewReplay::Open()) page->CameraTitle = Title();
}

void ReplayCamera::OnEnable() {
    TakeMainCamera(transform());
    if (Camera* cam = MainCameraComponent()) cam->nearClipPlane = kNearClipPlane;
}

void ReplayCamera::SetZoom(float Zoom) {
    SceneObject* main = MainCamera();
    if (!main || !main->activeInHierarchy()) return;
    if (auto* cam = main->GetComponent<Camera>())
        cam->fieldOfView = InitialFieldOfView + std::min(0.0f, InitialFieldOfView * Zoom / 3);
}

std::string ReplayCamera::Title() const {
    std::string title = ReplayCameraName.empty() ? name() : ReplayCameraName;
    // Taken as unsigned char because toupper is undefined for negative values.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    return title;
}
