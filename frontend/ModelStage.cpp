// The page stages: camera and light.
#include "frontend/ModelStage.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "frontend/RotateAR1.h"

namespace ModelStage {

engine::SceneObject& Add(engine::SceneObject& body, const char* cameraName, engine::Vec3 cameraPosition, float pitch) {
    engine::SceneObject& stage = body.CreateChild("Stage");
    engine::SceneObject& camera = stage.CreateChild(cameraName);
    camera.transform().SetLocalPosition(cameraPosition);
    camera.transform().SetLocalEulerAngles(engine::Vec3(pitch, 0, 0));
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.backgroundColor = engine::Color(0.1f, 0.16f, 0.24f, 1);
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 400;
    cam.lensFlare = false;
    engine::SceneObject& sun = stage.CreateChild("Light");
    sun.transform().SetLocalEulerAngles(engine::Vec3(40, -30, 0));
    auto& light = sun.AddComponent<engine::Light>();
    light.intensity = 1.2f;
    // A fill light riding with the camera, so the side the player looks at is never black.
    auto& fill = camera.AddComponent<engine::Light>();
    fill.type = engine::LightType::Point;
    fill.range = 90;
    fill.intensity = 0.9f;
    // The menu scene has no sky to set the ambient light; a level's sky sets its own again.
    engine::RenderSettings::ambientLight = engine::Color(0.45f, 0.46f, 0.5f, 1);
    return stage;
}

engine::SceneObject& AddModelView(engine::SceneObject& body) {
    engine::SceneObject& stage = Add(body, "AircraftCamera", engine::Vec3(0, 0, -RotateAR1::kDistance));
    engine::SceneObject& holder = stage.CreateChild("Holder");
    auto& turn = holder.AddComponent<RotateAR1>();
    turn.AutoRotate = false;
    turn.AircraftCamera.Reset(CameraOf(stage));
    return holder;
}

void ResetModelView(engine::SceneObject* body, engine::Vec3 turn) {
    RotateAR1* view = body ? body->GetComponentInChildren<RotateAR1>(true) : nullptr;
    if (!view) return;
    view->Reset();
    view->transform().SetLocalEulerAngles(turn);
}

engine::SceneObject* CameraOf(engine::SceneObject& stage) {
    for (auto& child : stage.children())
        if (child->GetComponent<engine::Camera>()) return child.get();
    return nullptr;
}

}  // namespace ModelStage
