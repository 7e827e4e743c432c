// The speed strip's slide.
#include "cockpit/instruments/GUI_CurrentSpeed_Levels.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

// Each frame the strip eases toward the speed by twice the frame time; 250 kt settles at value
// 2.5, y -250.
void GUI_CurrentSpeed_Levels::Update() {
    StateManager* s = instruments::Telemetry();
    if (!s) return;
    value = engine::Lerp(value, instruments::Knots(s->Speed) / 100.0f, 2 * engine::Time::deltaTime());
    instruments::SetLocalPosition(sceneObject(), engine::Vec2(0, -100 * value));
}
