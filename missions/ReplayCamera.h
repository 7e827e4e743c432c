// A replay camera of a level scene: when the replay layer enables it, it takes the level's main
// camera and shows its name on the replay page.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

class ReplayCamera : public engine::Behaviour {
public:
    bool AlwaysInclude = false;  // a candidate of the camera button at any distance
    bool Important = false;      // the first camera of a replay
    float InitialNearClipPlane = 1;
    float InitialFieldOfView = 60;  // degrees, on enabling and as the base of the zoom
    std::string ReplayCameraName;

    // Takes the main camera at zero local pose and writes the title.
    void OnEnable() override;
    // Called once per applied replay frame while this is the active camera.
    virtual void AnimationStep() {}
    virtual void SetZoom(float Zoom);

    // The upper-case title the replay page shows; the object's name when none is set.
    std::string Title() const;

    static constexpr float kNearClipPlane = 0.7f;  // m

    // Shared by the kinds: the player vehicle, the main camera and its camera component.
    static class Aircraft* Vehicle();
    static engine::SceneObject* MainCamera();
    static engine::Camera* MainCameraComponent();
    // Ease-outs of the distance to the vehicle, over the first 1000 m: quartic and cubic.
    static float EaseOut4(float distance);
    static float EaseOut3(float distance);
    // The near clip plane at a distance: 2 m close by, growing past 602 m up to 400 m.
    static float NearClipAt(float distance);

protected:
    // Takes the main camera under a holder at zero local pose, with the full culling mask, and
    // titles the replay page.
    void TakeMainCamera(engine::Transform& holder);
};
