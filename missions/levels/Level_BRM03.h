// Special scene: the play item's vehicle approaches the carrier from 5 km astern, lands on it and
// flies on freely; placed at creation, with the carrier already under way.
#pragma once

#include "core/Level_Replay.h"

class Level_BRM03 : public Level_Replay {
public:
    std::string AircraftModel() const override;
    void Awake() override;
};
