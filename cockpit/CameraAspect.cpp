// Fixing a camera's aspect ratio.
#include "cockpit/CameraAspect.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

void CameraAspect::Awake() {
    if (auto* cam = sceneObject().GetComponent<engine::Camera>()) cam->SetAspect(Aspect);
}
