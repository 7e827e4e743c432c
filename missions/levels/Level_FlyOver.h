// Special scene: a free flight from a random point within 8 km of the object TargetName,
// heading straight at it.
#pragma once

#include "core/Level_Replay.h"

class Level_FlyOver : public Level_Replay {
public:
    static constexpr int kSpread = 8000;  // m on each axis

    std::string TargetName;  // the scene object to fly over; empty: none

    void Awake() override;
};
