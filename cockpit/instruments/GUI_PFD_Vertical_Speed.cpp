// The vertical speed pointer's travel and colour.
#include "cockpit/instruments/GUI_PFD_Vertical_Speed.h"

#include <cmath>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

// Awake resets the colour and its flag together, so they agree before the first step. Enabling
// takes the current reading without easing; after that each frame eases toward it, moves the
// pointer and checks the colour.
void GUI_PFD_Vertical_Speed::Awake() {
    widget.Reset(sceneObject().GetComponent<engine::Widget>());
    if (widget) widget->color = normalColor;
    currentOutOfScale = false;
    currentVelocity = 0;
}

float GUI_PFD_Vertical_Speed::Target() const {
    StateManager* s = instruments::Telemetry();
    // 50 ft/min at scale 100 gives 0.5; no telemetry or a zero scale aims at 0.
    return s && scale != 0 ? instruments::FeetPerMinute(s->VerticalSpeed) / scale : 0.0f;
}

void GUI_PFD_Vertical_Speed::OnEnable() { currentVelocity = Target(); }

void GUI_PFD_Vertical_Speed::Update() { Step(engine::Time::deltaTime()); }

void GUI_PFD_Vertical_Speed::Step(float dt) {
    currentVelocity = engine::Lerp(currentVelocity, Target(), dt);
    const float a = std::abs(currentVelocity);
    const float sign = currentVelocity < 0 ? -1.0f : 1.0f;
    engine::Vec2 p = instruments::LocalPosition(sceneObject());
    // The curve sees only the magnitude and the sign is put back afterwards, so climb and descent
    // mirror each other: 0.5 gives -65, -0.5 gives -119 at the defaults.
    p.y = startPosition + (curve ? curve(a) : a) * extension * sign;
    instruments::SetLocalPosition(sceneObject(), p);
    const bool out = a > 1;
    // The colour is written only on crossing full deflection.
    if (out != currentOutOfScale) {
        currentOutOfScale = out;
        if (widget) widget->color = out ? outOfScaleColor : normalColor;
    }
}
