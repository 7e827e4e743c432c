// A runway goal: the vehicle stands at the start marker and must be flying, faster than 10 m/s,
// more than Distance from where it started.
#pragma once

#include "core/LevelStep.h"

class LevelStep_TakeOff : public LevelStep {
public:
    using LevelStep::LevelStep;
    std::string AirportID;            // container of the marker; empty: the target itself
    std::string StartFrom = "l_ident";  // the start marker's name
    engine::Vec3 StartPosition{0};
    float StartAngle = 0;
    bool ToClose = false, initcheck = false, initialized = false;

    // Once: places the vehicle at the marker on the ground (a level may call it in its intro).
    void Init() override;
    // The canopy, then completion; no message tracking.
    void Update() override;

    // Shared with the carrier take-offs: a 3-D cockpit opens its canopy and closes it a step later.
    static void CanopyAtTakeOff(bool& ToClose, bool& initcheck);
};
