// Building a cockpit's rig, mount and interior camera.
#include "cockpit/CockpitRig.h"

#include "cockpit/CameraCockpitTouch.h"
#include "cockpit/CockpitOrientation.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "vehicles/NightVision.h"

void CockpitRig::Build(engine::SceneObject& root) {
    root.AddComponent<CockpitOrientation>();
    engine::SceneObject& mount = root.CreateChild("CameraMount");
    mount.AddComponent<CockpitOrientation>().IsCamera = true;
    engine::SceneObject& inner = mount.CreateChild(kCameraName);
    auto& camera = inner.AddComponent<engine::Camera>();
    // Drawn over the seat's view of the world: only the interior, on a cleared depth.
    camera.depth = 1;
    camera.clearFlags = engine::CameraClearFlags::Depth;
    camera.cullingMask = 1u << kLayer;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 10;
    camera.fieldOfView = 70;
    inner.AddComponent<CameraCockpitTouch>();
    NightVision::AddTo(inner);
    root.SetLayerRecursively(kLayer);
}
