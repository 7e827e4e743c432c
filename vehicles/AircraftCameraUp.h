// A camera position hanging a fixed height above its parent and looking straight down, north at
// the top of the picture whatever the vehicle's heading and attitude.
#pragma once

#include "vehicles/AircraftCamera.h"

class AircraftCameraUp : public AircraftCamera {
public:
    float positionY = 0;  // m above the parent

    void FixedUpdate() override { Follow(); }
    // Also after the frame's motion, so the view does not lag a step behind the vehicle.
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
