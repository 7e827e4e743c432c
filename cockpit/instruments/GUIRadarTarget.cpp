// The radar blip's place.
#include "cockpit/instruments/GUIRadarTarget.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "world/TW_NavigationManager.h"

// The blip is hidden first and shown again only for a target closer than Limit, so the later early
// return leaves it hidden. Without telemetry its visibility is not touched.
void GUIRadarTarget::FixedUpdate() {
    StateManager* s = instruments::Telemetry();
    if (!s) return;
    instruments::ShowGraphic(sceneObject(), false);
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    if (!nav || nav->NavigationState.Ident.empty() || nav->NavigationState.Distance >= Limit) return;
    instruments::ShowGraphic(sceneObject(), true);
    instruments::SetLocalRotationZ(sceneObject(), s->AircraftEulerAngles.y - nav->NavigationState.Heading);
    // A zero Factor keeps the old position instead of dividing by zero.
    if (Factor != 0) instruments::SetLocalPosition(sceneObject(), engine::Vec2(0, nav->NavigationState.Distance / Factor));
}
