// Stopping the boat by a person in the water.
#include "core/steps/LevelStep_ZodiacRescue.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

void LevelStep_ZodiacRescue::Init() {
    LevelStep::Init();
    timeLeft = 6;
}

void LevelStep_ZodiacRescue::Update() {
    LevelStep::Update();
    Aircraft* a = Vehicle();
    if (!a || !TargetGO) return;
    // A throttle only nearly closed still drives the boat onto the person.
    if (DistanceFromVehicle(TargetGO->transform().position()) < Distance && a->Velocita < 1 && a->Potenza == 0)
        Complete(false, true);
}
