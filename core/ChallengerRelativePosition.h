// Where simulator and competition levels put the vehicle relative to a reference (a runway's
// landing aid, a ship): a bearing and distance from it, a heading relative to it, and a height.
#pragma once

struct ChallengerRelativePosition {
    bool startFling = false;   // start in flight
    float positionAngle = 0;   // degrees, from the reference's forward direction
    float distance = 6000;     // m
    float directionAngle = 0;  // degrees added to the reference's yaw + 180 (facing it at 0)
    float altitude = 0;        // m, used only in flight

    ChallengerRelativePosition() = default;
    ChallengerRelativePosition(bool _startFling, float _positionAngle, float _distance, float _directionAngle,
                               float _altitude)
        : startFling(_startFling),
          positionAngle(_positionAngle),
          distance(_distance),
          directionAngle(_directionAngle),
          altitude(_altitude) {}
};
