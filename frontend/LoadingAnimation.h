// A busy indicator that spins its widget about the screen's axis at a steady rate.
#pragma once

#include "engine/Behaviour.h"

class LoadingAnimation : public engine::Behaviour {
public:
    float rotationSpeedInDegPerS = 180;
    float startRotation = 0;

    void Awake() override;
    void OnEnable() override { Reset(); }
    void Reset();
    // Turns clockwise on real time, so it spins while the game stands still.
    void Update() override;
};
