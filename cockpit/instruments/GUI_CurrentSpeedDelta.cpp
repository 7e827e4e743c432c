// The acceleration bar's length.
#include "cockpit/instruments/GUI_CurrentSpeedDelta.h"

#include <algorithm>
#include <cmath>

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

// Awake keeps the widget's initial position as the start line, from which each update places a bar
// sized by the clamped DeltaSpeed.
void GUI_CurrentSpeedDelta::Awake() {
    sprite.Reset(sceneObject().GetComponent<engine::Widget>());
    if (sprite) startPosition = sprite->position;
}

void GUI_CurrentSpeedDelta::UpdateEvery() {
    StateManager* s = instruments::Telemetry();
    engine::Widget* w = sprite.get();
    if (!s || !w || scale == 0) return;
    const float c = std::clamp(s->DeltaSpeed / scale, -1.0f, 1.0f);
    const float length = std::abs(c) * maxLenght;
    w->size.y = static_cast<float>(instruments::Truncated(length));
    // The size is positive both ways, so slowing moves the widget down by its length: -50 at the
    // defaults gives 25.
    w->position = c > 0 ? startPosition : startPosition - engine::Vec2(0, length);
}
