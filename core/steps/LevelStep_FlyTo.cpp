// Reaching the target object.
#include "core/steps/LevelStep_FlyTo.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

void LevelStep_FlyTo::Init() {
    LevelStep::Init();
    timeLeft = 6;
}

void LevelStep_FlyTo::Update() {
    LevelStep::Update();
    Aircraft* a = Vehicle();
    if (!TargetGO || !a) return;
    // The bar keeps its text: the next step's message replaces it.
    if (DistanceFromVehicle(TargetGO->transform().position()) < Distance) {
        Complete(false, true);
        return;
    }
    RadarRule(a->Altitude, timeLeft, 6);
}
