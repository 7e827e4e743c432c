// The moored countdown of the step.
#include "core/steps/LevelStep_Dock.h"

#include "engine/Time.h"
#include "vehicles/Aircraft.h"

// Time runs down only in docked frames, so two separate stays of 1.2 s complete the step.
void LevelStep_Dock::Update() {
    LevelStep::Update();
    Aircraft* a = Vehicle();
    if (!a || !a->Docked) return;
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft < 0) Complete(true, false);
}
