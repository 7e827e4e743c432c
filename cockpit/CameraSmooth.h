// The chase camera on the level's camera group: follows the vehicle from behind and above, with a
// blend-in and a showcase orbit.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class CameraSmooth : public engine::Behaviour {
public:
    static constexpr float kSmoothInTime = 2;     // s
    static constexpr float kOrbitDistance = 60;   // m
    static constexpr float kOrbitSpeed = 20;      // degrees per second

    engine::Ref<engine::SceneObject> Target;
    float distance = 10;  // m
    float height = 4;     // m
    bool AutoLevel = true;
    bool helicopter = false;
    float MinHeight = 1;  // lowest camera group height, m

    // Blend state of SmoothIn: the main camera's local pose and field of view it started from.
    float smoothInLeft = 0;
    engine::Vec3 smoothFromPosition{0};
    engine::Quat smoothFromRotation{1, 0, 0, 0};
    float smoothFromFieldOfView = 60;
    // Showcase orbit.
    bool rotating = false;
    engine::Vec2 panAngles{0};

    // A 2 s blend from the camera's current local pose and field of view to the chase pose.
    void SmoothIn();
    // Toggles the showcase orbit around the target.
    void ToggleRotation();
    // Back to the plain chase pose at once.
    void Reset();
    // The distance the chase keeps now (the orbit's while it turns).
    float CurrentDistance() const { return rotating ? kOrbitDistance : distance; }

    void LateUpdate() override;

private:
    engine::SceneObject* MainCamera() const;
};
