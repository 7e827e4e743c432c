// The carrier landing exercise: a relative start 2 to 3 km out from the carrier, then fly to it
// and land with the hook.
#pragma once

#include "core/Level_Simulator.h"

class Level_CarrierLanding : public Level_Simulator {
public:
    float distanceMin = -2000, distanceMax = -3000;

    void Awake() override;
    void InitMission() override;
};
