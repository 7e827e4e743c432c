// The pitch ladder's turn and slide.
#include "cockpit/instruments/GUI_HUD.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"

// Each frame turns this object against the bank and slides InternalScale by the pitch. A raw pitch
// of 350 becomes -10, giving -240 at factor 24, so the ladder does not jump when the angle wraps.
float GUI_HUD::LadderOffset(float pitch, float f) {
    float p = pitch;
    if (p < -180) p += 360;
    if (p > 180) p -= 360;
    return p * f;
}

void GUI_HUD::Update() {
    StateManager* s = instruments::Telemetry();
    if (!s) return;
    instruments::SetLocalRotationZ(sceneObject(), -s->AircraftEulerAngles.z);
    if (InternalScale)
        instruments::SetLocalPosition(*InternalScale, engine::Vec2(0, LadderOffset(s->AircraftEulerAngles.x, factor)));
}
