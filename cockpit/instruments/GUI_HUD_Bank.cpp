// The bank pointer's turn.
#include "cockpit/instruments/GUI_HUD_Bank.h"

#include <algorithm>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"

// A raw roll of 330 becomes -30 and turns the pointer to 30; a roll of 90 stops at -45.
float GUI_HUD_Bank::PointerAngle(float roll) {
    const float r = roll > 180 ? roll - 360 : roll;
    return std::clamp(-r, -45.0f, 45.0f);
}

void GUI_HUD_Bank::Update() {
    if (StateManager* s = instruments::Telemetry())
        instruments::SetLocalRotationZ(sceneObject(), PointerAngle(s->AircraftEulerAngles.z));
}
