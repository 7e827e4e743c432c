// Special scene: the play item's vehicle taxis from the carrier's taxi point, takes off and flies
// on freely.
#pragma once

#include "core/Level_Replay.h"

class Level_BRM01 : public Level_Replay {
public:
    std::string AircraftModel() const override;
    void Awake() override;
};
