// The input hub's commands.
#include "cockpit/InputManager.h"

#include "cockpit/CameraSmooth.h"
#include "cockpit/CameraTouch.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

engine::Ref<InputManager> InputManager::ActiveInputManager;

namespace {
Aircraft* Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}
}  // namespace

void InputManager::Awake() { ActiveInputManager.Reset(this); }

void InputManager::InitializeInputGUI(eGearState StartCarrello, float StartPotenza) {
    Vertical = 0;
    // The telemetry's nozzle angle starts level too, not at the last level's value.
    if (StateManager* telemetry = StateManager::ActiveStateManager.get()) telemetry->Vertical = 0;
    if (Aircraft* a = Vehicle()) a->AirBrake = 0;
    setFlaps(0);
    Rudder = 0;
    Carrello = StartCarrello;
    setPotenza(StartPotenza);
}

void InputManager::setPotenza(float value) {
    Potenza = value;
    Aircraft* a = Vehicle();
    if (!a || Master::ControlMode() != 0) return;
    a->AirBrake = value < 0.1f ? 1.0f : value < 0.4f ? 0.5f : 0.0f;
}

void InputManager::setFlaps(float value) {
    Flaps = value;
    if (Aircraft* a = Vehicle()) a->SetFlaps(value);
}

void InputManager::setVertical(float value) {
    Vertical = value;
    if (Aircraft* a = Vehicle()) a->Vertical = value;
}

void InputManager::AnimLandingGearDown() {
    if (Aircraft* a = Vehicle()) a->SetLandingGearDown();
    if (Master::ControlMode() == 0) setFlaps(40);
}

void InputManager::AnimLandingGearUp() {
    if (Aircraft* a = Vehicle()) a->SetLandingGearUp();
    if (Master::ControlMode() == 0) setFlaps(0);
}

void InputManager::SetLancio() {
    Aircraft* a = Vehicle();
    if (!a || a->Stato != eAereoState::LANCIOPRONTO) return;
    // The catapult stroke belongs to the carrier deck, which the vehicles do not carry yet: the
    // vehicle stays on its spot and the view is not shaken for a launch that did not happen.
    engine::Log::Warning("InputManager: the catapult launch is not available on this vehicle");
}

void InputManager::SetAction() {
    // Only the light helicopter has an action (water bucket, anti-submarine store); it is not in
    // the game yet, so the command does nothing on every vehicle there is.
    if (Vehicle()) engine::Log::Info("InputManager: the vehicle has no action");
}

void InputManager::SetDock() {
    if (Aircraft* a = Vehicle()) a->Dock();
}

void InputManager::SetPaused() {
    if (Level* level = Level::ActiveLevel.get()) level->SetPaused();
}

void InputManager::SetResumed() {
    if (Level* level = Level::ActiveLevel.get()) level->SetResumed();
}

void InputManager::ResetView(bool extend) {
    Level* level = Level::ActiveLevel.get();
    engine::SceneObject* group = level ? level->CameraGroup.get() : nullptr;
    if (!group) return;
    if (auto* chase = group->GetComponent<CameraSmooth>()) chase->Reset();
    if (auto* touch = group->GetComponent<CameraTouch>()) touch->Reset();
}
