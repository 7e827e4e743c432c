// The radar heading group's turn and its runway or blip.
#include "cockpit/instruments/GUIRadarHeading.h"

#include <algorithm>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "world/TW_ILS.h"
#include "world/TW_NavigationManager.h"

namespace {
// On each fixed update the group turns by aircraft heading minus target bearing. It then shows
// either the runway and its deviation bar, while a landing aid is current, or the target blip,
// while the distance is below Limit. Without telemetry, a navigation manager or a target it
// returns before changing anything, so the last picture stays.
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) instruments::ShowGraphic(*o, on);
}
}  // namespace

// A folded deviation of 5 gives -0.5; from 20 on, either way, the bar stops at 2 units.
float GUIRadarHeading::BarOffset(float h) { return 0.1f * std::clamp(-instruments::FoldDeviation(h), -20.0f, 20.0f); }

void GUIRadarHeading::FixedUpdate() {
    StateManager* s = instruments::Telemetry();
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    if (!s || !nav || nav->NavigationState.Ident.empty()) return;
    const TW_NavigationState& state = nav->NavigationState;
    const float heading = s->AircraftEulerAngles.y;
    instruments::SetLocalRotationZ(sceneObject(), heading - state.Heading);
    if (TW_ILS* aid = nav->CurrentILS()) {
        Show(Target, false);
        Show(Runway, true);
        if (Runway) instruments::SetLocalRotationZ(*Runway, heading - aid->transform().eulerAngles().y);
        Show(HAlign, true);
        if (HAlign) HAlign->transform().SetLocalPosition(engine::Vec3(BarOffset(state.HAngle), 0, -0.2f));
        return;
    }
    Show(Runway, false);
    Show(HAlign, false);
    const bool inRange = state.Distance < Limit;
    Show(Target, inRange);
    // A zero Factor leaves the blip where it was instead of dividing by zero.
    if (inRange && Target && Factor != 0) instruments::SetLocalPosition(*Target, engine::Vec2(0, state.Distance / Factor));
}
