// The carrier landing competition: 2 km out from the carrier at the start of play, land with the
// hook as close as possible to the landing spot `LND`, whose smoke marks it.
#pragma once

#include "core/Level_Competition.h"
#include "missions/levels/CompetitionMeasure.h"

class Level_CCarrierLanding : public Level_Competition {
public:
    static constexpr float kStartHeight = 700;  // m
    static constexpr float kLiveRange = 400;    // m of the live readout

    float startDistance = -2000;
    float distance = 0;
    engine::Ref<engine::SceneObject> lnd;
    CompetitionMeasure measure;

    void Awake() override;
    void InstantiateControls() override;
    void StartMission() override;
    void Update() override;
};
