// Turns its object's local angles at a constant rate on game time (radar aerials, wind socks).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class RotateAR3 : public engine::Behaviour {
public:
    engine::Vec3 Speed{0};  // degrees per second added to the local Euler angles
    void Update() override;
};
