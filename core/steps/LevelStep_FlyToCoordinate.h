// A flight goal: come within Distance (great-circle metres) of a geographic point.
#pragma once

#include "core/LevelStep.h"

class LevelStep_FlyToCoordinate : public LevelStep {
public:
    LevelStep_FlyToCoordinate() = default;
    LevelStep_FlyToCoordinate(std::shared_ptr<TextMessageEntity> me, std::string target);
    LevelStep_FlyToCoordinate(std::shared_ptr<TextMessageEntity> me, std::string target, float latitude,
                              float longitude);

    float Latitude = 0, Longitude = 0;  // degrees
    float timeLeft = 0;                 // radar grace, s

    void Init() override;
    void Update() override;

protected:
    // What reaching the point does besides completing.
    virtual void Reached() {}
};
