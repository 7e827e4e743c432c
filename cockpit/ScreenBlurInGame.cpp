// Choosing and restoring the level camera the blurred background is taken from.
#include "cockpit/ScreenBlurInGame.h"

#include "core/Level.h"
#include "core/Manager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

using engine::Camera;

namespace {

Camera* CameraOf(const engine::Ref<engine::SceneObject>& o) { return o ? o->GetComponent<Camera>() : nullptr; }

}  // namespace

bool ScreenBlurInGame::CockpitView() {
    Level* level = Level::ActiveLevel.get();
    return level && (level->CameraView == 1 || level->CameraView == 2);
}

void ScreenBlurInGame::InitCamera() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    Camera* source = CockpitView() ? CameraOf(level->CockpitCamera) : CameraOf(level->MainCamera);
    sourceCamera.Reset(source);
    if (!source) return;
    if (!CockpitView())
        if (Manager* manager = Manager::instance.get()) source->cullingMask = manager->MainCameraFullMask;
    originalLensFlare = source->lensFlare;
    source->lensFlare = false;
    originalNearClipPlane = source->nearClipPlane;
    source->nearClipPlane = kSnapshotNear;
}

void ScreenBlurInGame::UnsetCamera() {
    Camera* source = sourceCamera.get();
    if (!source) return;
    if (!CockpitView())
        if (Manager* manager = Manager::instance.get()) source->cullingMask = manager->MainCameraOriginalMask;
    // The flare comes back in every view, the cockpit's included, so a pause never leaves it off.
    source->lensFlare = originalLensFlare;
    source->nearClipPlane = originalNearClipPlane;
}
