// The camera settings of a vehicle class: clip planes, culling mask, shadow distances and the
// lowest height of the chase camera.
#pragma once

#include <cstdint>

struct CameraSetting {
    float MainNear = 0.5f;            // main camera clip planes, m
    float MainFar = 20000;
    uint32_t MainFullMask = 0xFFFFFFFFu;  // culling mask
    float ShadowDistance = 150;           // m
    float ShadowDistanceCockpit = 20;     // m
    float CameraGroupMinHeight = 1;       // m
};
