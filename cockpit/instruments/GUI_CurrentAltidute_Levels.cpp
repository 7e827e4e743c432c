// The altitude strip's slide.
#include "cockpit/instruments/GUI_CurrentAltidute_Levels.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

// Each frame the strip eases toward the altitude by twice the frame time; 4,000 ft settles at
// value 2, y -100. Without telemetry it stays put.
void GUI_CurrentAltidute_Levels::Update() {
    StateManager* s = instruments::Telemetry();
    if (!s) return;
    value = engine::Lerp(value, instruments::Feet(s->Altitude) / 2000.0f, 2 * engine::Time::deltaTime());
    instruments::SetLocalPosition(sceneObject(), engine::Vec2(0, -50 * value));
}
