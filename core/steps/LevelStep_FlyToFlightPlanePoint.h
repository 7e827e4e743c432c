// A flight goal: reach a point of a flight plan; reaching it stores the point's index.
#pragma once

#include "core/steps/LevelStep_FlyToCoordinate.h"

class LevelStep_FlyToFlightPlanePoint : public LevelStep_FlyToCoordinate {
public:
    using LevelStep_FlyToCoordinate::LevelStep_FlyToCoordinate;
    explicit LevelStep_FlyToFlightPlanePoint(std::string prefsSavePointName);

    std::string PrefsSavePointName;  // preference that receives FlyPlaneIndex
    int FlyPlaneIndex = 0;

protected:
    void Reached() override;
};
