// Lowering the gear.
#include "core/steps/LevelStep_GearDown.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Reads the gear state each frame; a gear that is already DOWN completes the step at the first
// Update.
void LevelStep_GearDown::Update() {
    LevelStep::Update();
    Aircraft* a = Vehicle();
    if (!a) return;
    if (a->LandingGearState == eGearState::TODOWN) StopEvidence();
    if (a->LandingGearState == eGearState::DOWN) Complete(true, true);
}
