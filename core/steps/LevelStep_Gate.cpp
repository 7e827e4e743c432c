// Passing a gate.
#include "core/steps/LevelStep_Gate.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Update only spends the 6 s radar grace; Pass completes the step, and calls after Accomplished do
// nothing.
void LevelStep_Gate::Init() {
    LevelStep::Init();
    timeLeft = 6;
}

void LevelStep_Gate::Update() {
    if (Aircraft* a = Vehicle()) RadarRule(a->transform().position().y, timeLeft, 6);
}

void LevelStep_Gate::Pass() {
    if (Accomplished) return;
    Complete(false, false);
}
