// The airport landing competition: 2 km out from the runway end "h_ident", land as close as
// possible to the target cylinder on the runway.
#pragma once

#include <string>

#include "core/Level_Competition.h"
#include "missions/levels/CompetitionMeasure.h"

class Level_CAirportLanding : public Level_Competition {
public:
    static constexpr float kStartHeight = 1500;  // m
    static constexpr float kLiveRange = 400;     // m of the live readout

    float startDistance = -2000;
    float relativePosition = 0.5f;  // where the target lies from "h_ident" (0) to "l_ident" (1)
    float distance = 0;             // the touchdown distance once measured
    engine::Ref<engine::SceneObject> runwayStart1, runwayStart2, targetCylinder;
    std::string airportid;
    CompetitionMeasure measure;

    void Awake() override;
    void InstantiateControls() override;
    void InitMission() override;
    void Update() override;
    // Finds the runway ends of the airport and puts the target between them; done when the
    // airport's scene object has appeared.
    bool PlaceTarget();
    // The mark at a fraction of the way from one end to the other, clamped to the runway.
    static engine::Vec3 TargetPoint(const engine::Vec3& end1, const engine::Vec3& end2, float relativePosition);
};
