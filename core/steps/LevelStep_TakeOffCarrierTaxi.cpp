// Taking off from the carrier's taxi spot.
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"

#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_TakeOffCarrier.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Readies the vehicle at the taxi spot once, in state INVOLO where the catapult start uses ATERRA,
// then leaves the canopy, nozzles and distance test to the helpers of the other take-off steps.
void LevelStep_TakeOffCarrierTaxi::Init() {
    LevelStep::Init();
    if (initialized) return;
    initialized = true;
    if (Aircraft* a = Vehicle()) {
        a->Stato = eAereoState::INVOLO;
        a->SetLancioProntoTaxi();
    }
}

void LevelStep_TakeOffCarrierTaxi::Update() {
    // Kept from before the call, which can change initcheck through its reference.
    const bool firstCheck = !initcheck;
    LevelStep_TakeOff::CanopyAtTakeOff(ToClose, initcheck);
    if (firstCheck && initcheck) LevelStep_TakeOffCarrier::NozzlesForDeckStart();
    if (LevelStep_TakeOffCarrier::ClearOfCarrier(Distance)) Complete(false, false);
}
