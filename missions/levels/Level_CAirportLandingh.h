// The helicopter pad landing competition: 2 km out from a random pad, set down as close to its
// centre as possible; the vertical control is off.
#pragma once

#include <string>

#include "core/Level_Competition.h"
#include "missions/levels/CompetitionMeasure.h"

class Level_CAirportLandingh : public Level_Competition {
public:
    static constexpr float kStartHeight = 500;  // m
    static constexpr float kLiveRange = 100;    // m of the live readout

    float startDistance = -2000;
    float distance = 0;
    std::string airportsheli;
    engine::Ref<engine::SceneObject> goAirportEli;
    CompetitionMeasure measure;

    void Awake() override;
    void InstantiateControls() override;
    void InitMission() override;
    void StartMission() override;
    void Update() override;
};
