// The bearing pointer's turn.
#include "cockpit/instruments/GUI_Compass_Target.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "world/TW_NavigationManager.h"

// The pointer shows only while a navigation target is set; losing the target hides it but leaves
// its angle. Without telemetry nothing changes.
void GUI_Compass_Target::FixedUpdate() {
    StateManager* s = instruments::Telemetry();
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    if (!s) return;
    const bool target = nav && !nav->NavigationState.Ident.empty();
    if (PointTo) instruments::ShowGraphic(*PointTo, target);
    // Heading 90 with a target bearing of 120 gives -30.
    if (target) instruments::SetLocalRotationZ(sceneObject(), s->AircraftEulerAngles.y - nav->NavigationState.Heading);
}
