// A replay camera that looks straight down from a height above its parent, or above the player
// vehicle when the scene asks for that (the vehicle is made after the scene).
#pragma once

#include "missions/ReplayCamera.h"

class ReplayCameraUp : public ReplayCamera {
public:
    float positionY = 60;      // m above the parent
    bool AboveVehicle = false;  // the player vehicle stands in for the parent

    void FixedUpdate() override;
};
