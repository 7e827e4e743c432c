// The carrier take-off exercise: at the carrier's taxi point, taxi and take off, then fly freely.
#pragma once

#include "core/Level_Simulator.h"

class LevelStep_TakeOffCarrierTaxi;

class Level_CarrierTakeoffTaxi : public Level_Simulator {
public:
    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps

    void Awake() override;
    void InitMission() override;
};
