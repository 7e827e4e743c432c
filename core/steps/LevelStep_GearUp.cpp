// Raising the gear.
#include "core/steps/LevelStep_GearUp.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Reads the gear state each frame; a gear that is already UP completes the step at the first
// Update.
void LevelStep_GearUp::Update() {
    LevelStep::Update();
    Aircraft* a = Vehicle();
    if (!a) return;
    if (a->LandingGearState == eGearState::TOUP) StopEvidence();
    if (a->LandingGearState == eGearState::UP) Complete(true, true);
}
