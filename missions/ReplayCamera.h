// A replay camera of a level scene: when the replay layer enables it, it takes the level's main
// camera and shows its name on the replay page.
#pragma once

#include <string>

#include "engine/Behaviour.h"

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
};
