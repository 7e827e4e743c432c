// One on-screen target marker: the navigation target it follows and the camera it projects through.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}
class TargetTag;

class GUITargetMark : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> MainCamera;  // the camera of the current view
    engine::Ref<TargetTag> targetTag;        // the target followed

    void Start() override { InitCamera(); }
    // The cockpit camera in the two cockpit views, the main camera otherwise.
    void InitCamera();
    void SetTargetTag(TargetTag* target);
};
