// Landed on water.
#include "core/steps/LevelStep_LandingWater.h"

#include "core/Level.h"
#include "vehicles/Aircraft.h"

// Once the vehicle's state is AMMARATO, marks the step accomplished and moves the active level on
// directly instead of going through Complete.
void LevelStep_LandingWater::Update() {
    Aircraft* a = Vehicle();
    if (!a || a->Stato != eAereoState::AMMARATO) return;
    Accomplished = true;
    if (Level* level = Level::ActiveLevel.get()) level->NextStep();
}
