// The chase camera's follow, blend-in and orbit.
#include "cockpit/CameraSmooth.h"

#include <algorithm>

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

using namespace engine;

SceneObject* CameraSmooth::MainCamera() const {
    Level* level = Level::ActiveLevel.get();
    SceneObject* cam = level ? level->MainCamera.get() : nullptr;
    return cam && cam->parent() == &sceneObject() ? cam : nullptr;
}

void CameraSmooth::SmoothIn() {
    smoothInLeft = kSmoothInTime;
    if (SceneObject* cam = MainCamera()) {
        smoothFromPosition = cam->transform().localPosition();
        smoothFromRotation = cam->transform().localRotation();
        if (auto* c = cam->GetComponent<Camera>()) smoothFromFieldOfView = c->fieldOfView;
    }
}

void CameraSmooth::ToggleRotation() {
    rotating = !rotating;
    panAngles = Vec2(0);
    if (SceneObject* cam = MainCamera()) {
        cam->transform().SetLocalPosition(Vec3s::zero);
        cam->transform().SetLocalRotation(kIdentity);
    }
}

void CameraSmooth::Reset() {
    smoothInLeft = 0;
    panAngles = Vec2(0);
}

void CameraSmooth::LateUpdate() {
    SceneObject* target = Target.get();
    if (!target) return;
    float dt = Time::deltaTime();
    Transform& t = target->transform();
    if (rotating) panAngles.y += kOrbitSpeed * dt;
    // Behind the target along its heading; the helicopter's heading comes from its flat forward too.
    Vec3 back = -t.forward();
    if (AutoLevel || helicopter) back.y = 0;
    back = Normalize(back);
    if (back == Vec3s::zero) back = Vec3s::back;
    back = AngleAxis(panAngles.y, Vec3s::up) * back;
    Vec3 pos = t.position() + back * CurrentDistance() + Vec3s::up * height;
    pos.y = std::max(pos.y, MinHeight);
    transform().SetPosition(pos);
    transform().SetRotation(LookRotation(t.position() - pos, AutoLevel ? Vec3s::up : t.up()));
    if (smoothInLeft > 0) {
        smoothInLeft = std::max(0.0f, smoothInLeft - dt);
        float k = 1 - smoothInLeft / kSmoothInTime;
        if (SceneObject* cam = MainCamera()) {
            cam->transform().SetLocalPosition(Lerp(smoothFromPosition, Vec3s::zero, k));
            cam->transform().SetLocalRotation(Slerp(smoothFromRotation, kIdentity, k));
            if (auto* c = cam->GetComponent<Camera>()) c->fieldOfView = Lerp(smoothFromFieldOfView, 60.0f, k);
        }
    }
}
