// Taking off from the carrier's catapult.
#include "core/steps/LevelStep_TakeOffCarrier.h"

#include "cockpit/InputManager.h"
#include "core/AircraftItem.h"
#include "core/Level.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"

namespace {
constexpr float kDeckStartNozzles = 45;  // degrees: short take-off with the thrust half down
}

void LevelStep_TakeOffCarrier::NozzlesForDeckStart() {
    // Each link is checked before it is followed, and a vehicle without Vertical set gets no
    // nozzle command.
    Level* level = Level::ActiveLevel.get();
    InputManager* hub = InputManager::ActiveInputManager.get();
    if (level && hub && level->AircraftItem && level->AircraftItem->Vertical) hub->setVertical(kDeckStartNozzles);
}

bool LevelStep_TakeOffCarrier::ClearOfCarrier(float distance) {
    Aircraft* a = Vehicle();
    Level* level = Level::ActiveLevel.get();
    // Without a vehicle, level or carrier the answer is no, so the step keeps waiting instead of
    // completing.
    if (!a || !level || !level->ActiveCarrier) return false;
    return a->Stato == eAereoState::INVOLO && a->Velocita > 10 &&
           DistanceFromVehicle(level->ActiveCarrier->transform().position()) > distance;
}

void LevelStep_TakeOffCarrier::OnCatapult() {
    Aircraft* a = Vehicle();
    if (!a) return;
    a->Stato = eAereoState::ATERRA;
    if (engine::Rigidbody* body = a->Body()) {
        body->SetDrag(0.1f);
        body->SetAngularDrag(0.2f);
    }
    a->SetLancioPronto(0);
}

void LevelStep_TakeOffCarrier::Init() {
    LevelStep::Init();
    // LevelStep::Init runs on each call, but the placing runs once, so a repeated Init does not
    // put a vehicle that has left back on the catapult.
    if (initialized) return;
    initialized = true;
    OnCatapult();
}

void LevelStep_TakeOffCarrier::Update() {
    // Read before CanopyAtTakeOff, which gets initcheck by reference and can set it. The nozzle
    // command then goes out on the update where the flag turns true, not on each later one.
    const bool firstCheck = !initcheck;
    LevelStep_TakeOff::CanopyAtTakeOff(ToClose, initcheck);
    if (firstCheck && initcheck) NozzlesForDeckStart();
    if (ClearOfCarrier(Distance)) Complete(false, false);
}
