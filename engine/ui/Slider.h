// A slider: a value 0..1, optionally in steps, set by dragging or by a click that jumps to the
// point; it moves its thumb and fills (or stretches) its foreground.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Slider : public Control {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<Widget> thumb;       // anchored along the bar at the value
    Ref<Widget> foreground;  // a filled sprite takes the value as fill amount; others stretch
    Direction direction = Direction::LeftToRight;
    Event<float> onChange;

    void Awake() override;
    float value() const { return value_; }
    // Clamped to 0..1 and snapped to the steps; notifies only on a change.
    void SetValue(float v);
    // 0 or 1: continuous; n >= 2: n evenly spaced values from 0 to 1.
    void SetSteps(int n);
    int steps() const { return steps_; }
    // The value under a window point.
    float ValueAt(Vec2 pixels) const;

private:
    void Show();
    float value_ = 0;
    int steps_ = 0;
};

}  // namespace engine
