// The carrier landing exercise.
#include "missions/levels/Level_CarrierLanding.h"

#include "engine/Random.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"

// Builds the carrier landing in Awake and places the aircraft in InitMission, after the base has
// done its own setup. The distance bounds are negative, and the height is drawn between 200 and
// 500.
void Level_CarrierLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    ExerciseKit::BuildCarrierLanding(*this);
}

void Level_CarrierLanding::InitMission() {
    Level_Simulator::InitMission();
    MissionPattern::RelativeRandomStart(*this, "Carrier", distanceMin, distanceMax,
                                        [](engine::Random& r) { return static_cast<float>(r.Range(200, 500)); });
}
