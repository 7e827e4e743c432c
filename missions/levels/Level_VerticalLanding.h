// Challenge: reach the airport and land on it vertically as soon as possible; the level time
// counts.
#pragma once

#include "core/Level_Challenge.h"

class Level_VerticalLanding : public Level_Challenge {
public:
    void Awake() override;
};
