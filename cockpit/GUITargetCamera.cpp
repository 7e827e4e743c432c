// The inset camera's viewport and aim.
#include "cockpit/GUITargetCamera.h"

#include "core/Level.h"
#include "core/LevelStep.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "vehicles/Aircraft.h"

// Keeps a square inset picture aimed from the vehicle at the current step's target. The viewport
// is fitted at Start and again when a physics step finds another screen size. Enabling or
// disabling this behaviour switches the camera component with it.
void GUITargetCamera::Viewport(int width, int height, float& x, float& y, float& w, float& h) {
    x = 0.84f;
    y = 0.7f;
    w = 0.15f;
    // Width over height makes the pixels square: at 1920 x 1080 the height share is 0.267, so both
    // sides are 288 pixels. A height of zero skips the division.
    h = height > 0 ? 0.15f * width / height : 0.15f;
}

void GUITargetCamera::FitViewport() {
    engine::Camera* camera = sceneObject().GetComponent<engine::Camera>();
    if (!camera) return;
    fittedWidth_ = engine::Screen::width;
    fittedHeight_ = engine::Screen::height;
    Viewport(fittedWidth_, fittedHeight_, camera->rect.x, camera->rect.y, camera->rect.width, camera->rect.height);
}

void GUITargetCamera::Start() { FitViewport(); }

void GUITargetCamera::OnEnable() {
    if (auto* camera = sceneObject().GetComponent<engine::Camera>()) camera->SetEnabled(true);
}

void GUITargetCamera::OnDisable() {
    if (auto* camera = sceneObject().GetComponent<engine::Camera>()) camera->SetEnabled(false);
}

void GUITargetCamera::FixedUpdate() {
    // A resized window keeps the inset square.
    if (engine::Screen::width != fittedWidth_ || engine::Screen::height != fittedHeight_) FitViewport();
    Level* level = Level::ActiveLevel.get();
    LevelStep* step = level ? level->CurrentStep : nullptr;
    Aircraft* vehicle = level ? level->ActiveAircraft.get() : nullptr;
    // With no step, target or vehicle the camera keeps its last pose.
    if (!step || !step->TargetGO || !vehicle) return;
    // Moved first, because the aim depends on where the camera stands.
    transform().SetPosition(vehicle->transform().position());
    transform().LookAt(step->TargetGO->transform().position());
}
