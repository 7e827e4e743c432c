// A hazard: a vehicle that spends TimeToExplode seconds in all within MinDistance of it crashes.
// Time spent away does not count, and does not give any back.
#pragma once

#include "engine/Behaviour.h"

class ExplosionRandomTime : public engine::Behaviour {
public:
    float MinDistance = 70;   // m
    float TimeToExplode = 2;  // s near the hazard
    float timeLeft = 0;       // s still to go

    void Start() override;
    void Update() override;
};
