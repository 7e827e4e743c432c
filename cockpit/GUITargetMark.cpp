// The marker's target and camera.
#include "cockpit/GUITargetMark.h"

#include "core/Level.h"
#include "core/TargetTag.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

void GUITargetMark::InitCamera() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    const bool cockpit = level->currentView == 1 || level->currentView == 2;
    const auto& view = cockpit ? level->CockpitCamera : level->MainCamera;
    MainCamera.Reset(view ? view->GetComponent<engine::Camera>() : nullptr);
}

void GUITargetMark::SetTargetTag(TargetTag* target) { targetTag.Reset(target); }
