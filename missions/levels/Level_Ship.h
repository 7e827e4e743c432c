// Special scene: a free flight in the world around a point at sea.
#pragma once

#include "core/Level_Replay.h"

class Level_Ship : public Level_Replay {
public:
    float Latitude = 40.39f, Longitude = 17.12f;  // degrees

    void Awake() override;
};
