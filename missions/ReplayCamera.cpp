// Taking the main camera and titling the replay page.
#include "missions/ReplayCamera.h"

#include <algorithm>
#include <cctype>

#include "core/Level.h"
#include "core/Manager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewReplay.h"

using namespace engine;

void ReplayCamera::OnEnable() {
    Level* level = Level::ActiveLevel.get();
    SceneObject* main = level ? level->MainCamera.get() : nullptr;
    if (main) {
        main->transform().SetParent(&transform(), false);
        main->transform().SetLocalPosition(Vec3s::zero);
        main->transform().SetLocalRotation(kIdentity);
        if (auto* cam = main->GetComponent<Camera>()) {
            cam->fieldOfView = InitialFieldOfView;
            cam->nearClipPlane = kNearClipPlane;
            if (Manager* manager = Manager::instance.get()) cam->cullingMask = manager->MainCameraFullMask;
        }
    }
    if (MenuViewReplay* page = MenuViewReplay::Open()) page->CameraTitle = Title();
}

void ReplayCamera::SetZoom(float Zoom) {
    Level* level = Level::ActiveLevel.get();
    SceneObject* main = level ? level->MainCamera.get() : nullptr;
    if (!main || !main->activeInHierarchy()) return;
    if (auto* cam = main->GetComponent<Camera>())
        cam->fieldOfView = InitialFieldOfView + std::min(0.0f, InitialFieldOfView * Zoom / 3);
}

std::string ReplayCamera::Title() const {
    std::string title = ReplayCameraName.empty() ? name() : ReplayCameraName;
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    return title;
}
