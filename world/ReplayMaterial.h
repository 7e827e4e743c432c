// Switches the scene's specular shader variant off in replays and intros when the camera is far
// from the vehicle or zoomed in, where the highlights are not seen.
#pragma once

#include "engine/Behaviour.h"

class ReplayMaterial : public engine::Behaviour {
public:
    static constexpr const char* kOn = "SPECON";
    static constexpr const char* kOff = "SPECOFF";
    static constexpr float kNearDistance = 200;   // m
    static constexpr float kWideFieldOfView = 60;  // degrees

    bool useHighMaterial = true;

    // Applies useHighMaterial to the global shader keywords.
    void SetMode();
    void Start() override;
    void Update() override;
    // Whether the specular variant is wanted now.
    static bool WantHigh();
};
