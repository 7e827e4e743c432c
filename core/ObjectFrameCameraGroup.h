// The replay record of the camera rig: its pose and the point its replay pan turns around.
#pragma once

#include "core/ObjectFrame.h"
#include "engine/Math.h"

class ObjectFrameCameraGroup : public ObjectFrame {
public:
    // The vehicle's position one time step ahead, so the pan centre leads the vehicle as it moves.
    engine::Vec3 RotationCenter{0};
};
