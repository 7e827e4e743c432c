// The real-time shadow distance while its camera draws; replays keep a short one.
#pragma once

#include "engine/Behaviour.h"

class ShadowsQualityCamera : public engine::Behaviour {
public:
    static constexpr float kReplayDistance = 60;  // m
    float value = 60;  // m
    // Runs after the frame's movement, before the frame is drawn.
    void LateUpdate() override;
};
