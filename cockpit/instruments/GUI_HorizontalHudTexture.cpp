// The horizon texture's turn and slide.
#include "cockpit/instruments/GUI_HorizontalHudTexture.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiTexture.h"

engine::Vec4 GUI_HorizontalHudTexture::UvRect(float pitch) { return engine::Vec4(0, 1 - pitch / 180.0f, 1, 1); }

void GUI_HorizontalHudTexture::Awake() { texture.Reset(sceneObject().GetComponent<engine::UiTexture>()); }

void GUI_HorizontalHudTexture::OnEnable() {
    StateManager* s = instruments::Telemetry();
    if (!texture) texture.Reset(sceneObject().GetComponent<engine::UiTexture>());
    if (s && texture) texture->SetUvRect(UvRect(s->AircraftEulerAngles.x));
}

void GUI_HorizontalHudTexture::Update() {
    StateManager* s = instruments::Telemetry();
    if (!s) return;
    // The widget tree turns with its parent; the horizon counters the bank on its own.
    instruments::SetLocalRotationZ(sceneObject(), -s->AircraftEulerAngles.z);
    if (texture) texture->SetUvRect(UvRect(s->AircraftEulerAngles.x));
}
