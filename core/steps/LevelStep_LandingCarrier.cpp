// Landing on the carrier.
#include "core/steps/LevelStep_LandingCarrier.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Completes the step on an update that finds the vehicle in the APPONTATO state; neither speed nor
// position is checked here.
void LevelStep_LandingCarrier::Update() {
    if (Aircraft* a = Vehicle(); a && a->Stato == eAereoState::APPONTATO) Complete(true, true);
}
