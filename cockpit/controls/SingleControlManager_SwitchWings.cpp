// The wing-fold switch's lock.
#include "cockpit/controls/SingleControlManager_SwitchWings.h"

#include "cockpit/InputManager.h"

void SingleControlManager_SwitchWings::OnSwitchClick() {
    InputManager* hub = InputManager::ActiveInputManager.get();
    if (hub && (hub->StatoWings == eGearState::TODOWN || hub->StatoWings == eGearState::TOUP)) return;
    Toggle();
}
