// The harbour-out exercise: moored at the berth "DK1", cast off, then sail freely.
#pragma once

#include "core/Level_Simulator.h"

class Level_shipout : public Level_Simulator {
public:
    void Awake() override;
    void StartMission() override;
};
