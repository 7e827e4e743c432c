// Spins its object at a constant rate on real time, so it turns on through pauses (radar dishes,
// beacons).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class SimpleRotation : public engine::Behaviour {
public:
    engine::Vec3 angle{0, 0, -1};  // degrees per second about the local axes
    float lasttime = -1;            // real time of the previous frame; none yet
    void Update() override;
};
