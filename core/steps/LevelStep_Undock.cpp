// The cast off countdown of the step.
#include "core/steps/LevelStep_Undock.h"

#include "engine/Time.h"
#include "vehicles/Aircraft.h"

void LevelStep_Undock::Update() {
    LevelStep::Update();
    Aircraft* a = Vehicle();
    if (!a || a->Docked) return;
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft < 0) Complete(true, false);
}
