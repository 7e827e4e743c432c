// The airport take-off exercise: on the runway's start marker, take off, then fly freely.
#pragma once

#include "core/Level_Simulator.h"

class LevelStep_TakeOff;

class Level_AirportTakeoff : public Level_Simulator {
public:
    LevelStep_TakeOff* step_takeoff = nullptr;  // owned by Steps

    void Awake() override;
    void InitMission() override;
};
