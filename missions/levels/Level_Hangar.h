// Challenge: reach the airport, land and taxi into its hangar as soon as possible; the level
// time counts.
#pragma once

#include "core/Level_Challenge.h"

class Level_Hangar : public Level_Challenge {
public:
    void Awake() override;
};
