// Challenge: reach the carrier and land on it as fast as possible; the level time counts.
#pragma once

#include "core/Level_Challenge.h"

class Level_FastCarrierLanding : public Level_Challenge {
public:
    void Awake() override;
};
