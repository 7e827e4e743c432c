// The on-screen target markers: one marker per navigation target, drawn through the main camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class GUITargetMarks : public engine::Behaviour {
public:
    // May be absent: callers test it.
    static engine::Ref<GUITargetMarks> instance;

    // The camera the markers project through; re-bound by InitCamera.
    engine::Ref<engine::SceneObject> BoundCamera;

    void Awake() override;
    // Every marker re-binds to the current main camera.
    void InitCamera();
};
