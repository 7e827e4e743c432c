// The compass card's turn.
#include "cockpit/instruments/GUI_Compass.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

void GUI_Compass::Update() {
    StateManager* s = instruments::Telemetry();
    const float heading = s ? s->AircraftEulerAngles.y : 0.0f;
    if (auto* w = sceneObject().GetComponent<engine::Widget>())
        w->rotation = heading;
    else  // a cockpit card, tilted a degree so it never lies edge-on to the camera
        transform().SetLocalEulerAngles(engine::Vec3(1, 1, heading));
}
