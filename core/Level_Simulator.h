// A simulator exercise: the play item's vehicle; a win is reported, the exercise stores its own
// results.
#pragma once

#include "core/Level_Replay.h"

class Level_Simulator : public Level_Replay {
public:
    std::string AircraftModel() const override;
    void Win() override;
};
