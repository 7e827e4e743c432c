// The heading tape's slide.
#include "cockpit/instruments/GUI_HUD_Compass.h"

#include <cmath>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"

// Heading 90 puts the tape at x -1800. The remainder gives 370 the same place as 10, at -200.
float GUI_HUD_Compass::TapeOffset(float heading) { return -20 * std::fmod(heading, 360.0f); }

void GUI_HUD_Compass::Update() {
    if (StateManager* s = instruments::Telemetry())
        instruments::SetLocalPosition(sceneObject(), engine::Vec2(TapeOffset(s->AircraftEulerAngles.y), 0));
}
