// Handing the camera's matrix to the shaders.
#include "cockpit/CameraToWorld.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

void CameraToWorld::LateUpdate() {
    if (auto* cam = sceneObject().GetComponent<engine::Camera>())
        engine::Shader::SetGlobalMatrix(kMatrixName, cam->cameraToWorldMatrix());
}
