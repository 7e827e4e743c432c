// The cockpit rig that follows the vehicle's rotation with smoothing; enabling aligns it at once.
#pragma once

#include "engine/Behaviour.h"

class CockpitOrientation : public engine::Behaviour {
public:
    float Smoothing = 8;  // how fast the rig catches up, per second

    // Aligns the rig with the vehicle at once (the level calls it on entering the cockpit view).
    void OnEnable() override;
    void LateUpdate() override;
};
