// Global wave inputs for the shaders that read the scene's own: the bump map and the offsets of
// four wave layers that run at their own speeds.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class TW_WaterMove : public engine::Behaviour {
public:
    std::string WaterBumpMap;
    engine::Vec4 waveSpeed{19, 9, -16, -7};
    float waveScale = 0.001f;
    float t = 0;  // s since start

    void Awake() override;
    void Update() override;
};
