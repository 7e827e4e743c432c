// Joining a target at interception speed.
#include "core/steps/LevelStep_Intercept.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Runs the base step, then completes once a single update finds the vehicle nearer than Distance
// to TargetGO with its speed strictly between 230 and 270.
void LevelStep_Intercept::Update() {
    LevelStep::Update();
    Aircraft* a = Vehicle();
    if (!TargetGO || !a) return;
    if (DistanceFromVehicle(TargetGO->transform().position()) < Distance && std::fabs(a->Velocita - 250) < 20)
        Complete(false, true);
}
