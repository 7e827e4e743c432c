// Moving away from the step's start.
#include "core/steps/LevelStep_FlyAway.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Init records the vehicle's position and Update measures from it; with no vehicle at Init, the
// start stays at zero.
void LevelStep_FlyAway::Init() {
    LevelStep::Init();
    if (Aircraft* a = Vehicle()) initialPosition = a->transform().position();
}

void LevelStep_FlyAway::Update() {
    LevelStep::Update();
    if (TargetGO && Vehicle() && DistanceFromVehicle(initialPosition) > Distance) Complete(false, true);
}
