// The harbour-in exercise: from a random point near the dock area, reach a random dock and moor
// there (the boat needs only to reach it).
#pragma once

#include "core/Level_Simulator.h"

class Level_shipin : public Level_Simulator {
public:
    void Awake() override;
};
