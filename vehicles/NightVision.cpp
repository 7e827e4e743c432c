// Switching the night-vision pass and the camera's values.
#include "vehicles/NightVision.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

// The component is added and at once disabled, so the camera's picture stays as it was until
// something enables it.
NightVision& NightVision::AddTo(engine::SceneObject& camera) {
    auto& nv = camera.AddComponent<NightVision>();
    nv.SetEnabled(false);
    return nv;
}

engine::Camera* NightVision::camera() const { return sceneObject().GetComponent<engine::Camera>(); }

engine::ImageEffect* NightVision::effect() const {
    engine::Camera* cam = camera();
    if (!cam) return nullptr;
    for (engine::ImageEffect& e : cam->imageEffects)
        if (e.shader == kShader) return &e;
    return nullptr;
}

// Needs a camera object with a Camera, which Start and OnEnable check first. A missing pass is
// appended switched off, and the caller decides whether it draws. Gain and noise are written on
// each call, so a changed luminence or noiseFactor shows after the next enable.
engine::ImageEffect& NightVision::Pass() {
    engine::ImageEffect* e = effect();
    if (!e) {
        engine::Camera* cam = camera();
        e = &cam->imageEffects.emplace_back();
        e->shader = kShader;
        e->enabled = false;
    }
    const float g = luminence.g;
    e->vectors["lum"] = engine::Vec4(g, g, g, g);
    e->floats["noiseFactor"] = noiseFactor;
    return *e;
}

void NightVision::Start() {
    shader = kShader;
    if (camera()) Pass().enabled = enabled();
}

void NightVision::OnEnable() {
    engine::Camera* cam = camera();
    if (!cam) return;
    // Without the saved_ test, a second enable in a row would store the night values as the
    // originals.
    if (AdjustCameraParameters && !saved_) {
        originalMask = cam->cullingMask;
        originalNearClipPlane = cam->nearClipPlane;
        saved_ = true;
        cam->cullingMask = NightMask;
        cam->nearClipPlane = NightNearClipPlane;
    }
    Pass().enabled = true;
}

void NightVision::OnDisable() {
    engine::Camera* cam = camera();
    if (!cam) return;
    // Only what was saved goes back: a disable without an enable before it leaves the camera be.
    if (saved_) {
        cam->nearClipPlane = originalNearClipPlane;
        cam->cullingMask = originalMask;
        saved_ = false;
    }
    // Looks the pass up with effect() instead of Pass(), so switching off does not create one.
    if (engine::ImageEffect* e = effect()) e->enabled = false;
}

// The grain seed is the sine of time times step: at 100 s with a 0.02 s step, sin(2) ≈ 0.91.
void NightVision::LateUpdate() {
    // A new grain every frame.
    if (engine::ImageEffect* e = effect())
        e->floats["time"] = static_cast<float>(std::sin(engine::Time::time() * engine::Time::deltaTime()));
}
