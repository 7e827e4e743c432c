// Challenge: take off, climb above a height, come back and land where the flight began; the
// level time counts.
#pragma once

#include "core/Level_Challenge.h"

class Level_TakeoffLanding : public Level_Challenge {
public:
    float altitudeToReach = 10000;  // feet

    void Awake() override;
};
