// The orbit camera of the camera group after a game over: it waits 1 s, moves ahead of and above
// the vehicle and circles it, looking at it.
#pragma once

#include "engine/Behaviour.h"

class RotateAR2 : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 1;   // s
    static constexpr float kTurnRate = 30;    // degrees per second
    static constexpr float kMinHeight = 5;    // m above the ground

    float waitLeft = kStartDelay;
    bool orbiting = false;

    void OnEnable() override;
    void LateUpdate() override;
};
