// Touch look of the external view: zoom and pan of the camera group by the player's fingers.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class CameraTouch : public engine::Behaviour {
public:
    float zoomTarget = 0;      // extra distance asked by pinching, m
    engine::Vec2 panTarget{0};  // look angles asked by dragging, degrees
    bool tracking = false;     // a touch is being followed

    // Clears zoom and pan targets and the touch tracking.
    void Reset();
};
