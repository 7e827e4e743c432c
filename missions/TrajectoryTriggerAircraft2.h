// A path-point trigger for traffic aircraft: besides the next point and the speed it hands the
// aircraft follower its pacing and turning settings for the next leg.
#pragma once

#include "missions/TrajectoryTrigger.h"

class TrajectoryTriggerAircraft2 : public TrajectoryTrigger {
public:
    bool SimplifyFollow = false;
    float RotationSpeed = 1;
    float SpeedFactor = 5;
    float TargetDistance = 200;

    void OnTriggerEnter(engine::Collider& other) override;
};
