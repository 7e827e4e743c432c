// A scroll view on a (clipping) panel: its content follows drags, keeps moving with momentum
// after a release, springs back when pulled past an edge, answers the wheel, drives scroll bars
// and can centre on a child.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Slider;

class ScrollView : public Control {
public:
    Ref<Widget> content;  // anchored to the view's top left; its position is the scroll offset
    bool horizontal = false, vertical = true;
    bool momentum = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second
    float springRate = 12;            // per second; larger springs back faster
    float wheelStep = 40;             // units per wheel step
    Ref<Slider> horizontalBar, verticalBar;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Scrolls (animated) so the child's centre sits at the view's centre, within the bounds.
    void CenterOn(Widget& child);
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // How far the content is past its bounds (0 inside them), in units.
    Vec2 OutOfBounds() const;
    // The scroll offsets' allowed ranges.
    Vec2 MinOffset() const;
    Vec2 MaxOffset() const;

private:
    void PrepareContent();
    void ShowBars();
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    Vec2 velocity_{0};
    Vec2 dragThisFrame_{0};
    Vec2 target_{0};
    bool dragging_ = false;
    bool centring_ = false;
    bool showingBars_ = false;
};

}  // namespace engine
