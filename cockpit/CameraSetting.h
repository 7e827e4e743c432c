// The camera settings of a vehicle class: clip planes, culling mask, shadow distances and the
// lowest height of the chase camera.
#pragma once

#include <cstdint>

struct CameraSetting {
    float MainNear = 1;                   // main camera clip planes, m
    float MainFar = 30000;
    uint32_t MainFullMask = 0xFFFFFFFFu;  // culling mask
    float ShadowDistance = 60;            // m
    float ShadowDistanceCockpit = 1.5f;   // m; kept with the record, the cockpit sets its own
    float CameraGroupMinHeight = 1;       // m: the chase camera's lowest without the ground ray
};
