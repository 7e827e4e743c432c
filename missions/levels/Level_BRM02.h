// Special scene: the play item's vehicle takes off from the play item's airport and flies on
// freely.
#pragma once

#include "core/Level_Replay.h"

class Level_BRM02 : public Level_Replay {
public:
    std::string AircraftModel() const override;
    void Awake() override;
};
