// The runway symbol's turn and the deviation bar.
#include "cockpit/instruments/GUI_Compass_Target_Heading.h"

#include <algorithm>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "world/TW_ILS.h"
#include "world/TW_NavigationManager.h"

// The runway symbol and its bar show only while a landing aid is current. The symbol turns by
// aircraft heading minus the aid's own yaw, and the bar slides by the clamped deviation.
float GUI_Compass_Target_Heading::BarOffset(float h) {
    return 2 * std::clamp(-instruments::FoldDeviation(h), -20.0f, 20.0f);
}

void GUI_Compass_Target_Heading::FixedUpdate() {
    StateManager* s = instruments::Telemetry();
    if (!s) return;
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    TW_ILS* aid = nav ? nav->CurrentILS() : nullptr;
    instruments::ShowGraphic(sceneObject(), aid != nullptr);
    if (HAlign) instruments::ShowGraphic(*HAlign, aid != nullptr);
    // Visibility is set before this return; otherwise the symbol would stay on after the aid is
    // gone.
    if (!aid) return;
    instruments::SetLocalRotationZ(sceneObject(), s->AircraftEulerAngles.y - aid->transform().eulerAngles().y);
    // A non-null aid implies that nav is set.
    if (HAlign) instruments::SetLocalPosition(*HAlign, engine::Vec2(BarOffset(nav->NavigationState.HAngle), 0));
}
