// Spinning the indicator.
#include "frontend/LoadingAnimation.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace {
// Turns a widget by unscaled frame time, starting from the angle it had at Awake and returning to
// that angle whenever Reset() runs; without a widget each step does nothing.
engine::Widget* WidgetOf(engine::Behaviour& b) { return b.sceneObject().GetComponent<engine::Widget>(); }
}  // namespace

void LoadingAnimation::Awake() {
    if (engine::Widget* w = WidgetOf(*this)) startRotation = w->rotation;
}

void LoadingAnimation::Reset() {
    if (engine::Widget* w = WidgetOf(*this)) w->rotation = startRotation;
}

void LoadingAnimation::Update() {
    // At 180 degrees per second, a 0.5 s frame subtracts 90.
    if (engine::Widget* w = WidgetOf(*this)) w->rotation -= rotationSpeedInDegPerS * engine::Time::unscaledDeltaTime();
}
