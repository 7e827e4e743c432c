// Challenge: take off from one base and land at another; the level time counts.
#pragma once

#include "core/Level_Challenge.h"

class Level_Transfert : public Level_Challenge {
public:
    std::string Destination = "CAR";  // an airport object, or "CAR" for the carrier

    void Awake() override;
};
