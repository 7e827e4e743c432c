// The vertical-flight switch's interlock.
#include "cockpit/controls/SingleControlManager_SwitchVertical.h"

#include "cockpit/InputManager.h"
#include "core/StateManager.h"

// Toggles only in the six listed states and, when unchecked, only below 120 m/s; otherwise it
// plays the refusal sound. At 130 m/s a checked switch still turns off, but an unchecked one stays
// off. A missing hub counts as INVOLO and missing telemetry as 0 m/s, so neither blocks a click.
void SingleControlManager_SwitchVertical::OnSwitchClick() {
    InputManager* hub = InputManager::ActiveInputManager.get();
    const eAereoState s = hub ? hub->StatoAereo : eAereoState::INVOLO;
    const bool allowed = s == eAereoState::INVOLO || s == eAereoState::ATERRA || s == eAereoState::INPONTE ||
                         s == eAereoState::ATTERRATOBASE || s == eAereoState::ATTERRATOHANGAR || s == eAereoState::APPONTATO;
    StateManager* telemetry = StateManager::ActiveStateManager.get();
    const float speed = telemetry ? telemetry->Speed : 0.0f;
    if (allowed && (speed < kMaxVerticalSpeed || Checked())) {
        Toggle();
        return;
    }
    PlayOwnClip();
}
