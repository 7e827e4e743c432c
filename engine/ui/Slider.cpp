// Slider value, steps and visuals.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Presses, drags and keys are turned into a value from 0 to 1 that places the thumb and the
// foreground. Pointer events go through ValueAt and keys add or subtract one step, but both end in
// SetValue. SetValue clamps, snaps and compares, and only for a new value calls Show and then
// raises onChange. Direction is read on each use, yet changing it does not redraw by itself.
void Slider::Awake() {
    Control::Awake();
    auto follow = [this](const MessageArg& a) {
        UiEvent* e = UiEvent::From(a);
        if (!e || !usable()) return;
        SetValue(ValueAt(e->position));
    };
    AnswerMessage("OnPress", [this, follow](const MessageArg& a) {
        if (UiEvent* e = UiEvent::From(a); e && e->state) follow(a);
    });
    AnswerMessage("OnDrag", follow);
    AnswerMessage("OnDragStart", [](const MessageArg&) {});  // the slider owns its drags
    AnswerMessage("OnKey", [this](const MessageArg& a) {
        UiEvent* e = UiEvent::From(a);
        if (!e || !usable()) return;
        bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
        // With 5 steps a key moves by 0.25; a continuous slider moves by 0.1.
        float step = steps_ >= 2 ? 1.0f / (steps_ - 1) : 0.1f;
        // The sign keeps the thumb moving the way the key points: on a right-to-left slider the
        // right key lowers the value.
        float sign = direction == Direction::RightToLeft || direction == Direction::TopToBottom ? -1.0f : 1.0f;
        bool less = horizontal ? e->key == "left" : e->key == "down";
        bool more = horizontal ? e->key == "right" : e->key == "up";
        if (less) SetValue(value_ - sign * step);
        if (more) SetValue(value_ + sign * step);
        // Along its own axis the slider takes the key; across it the selection moves on.
        e->used = less || more;
    });
    // SetValue returns early for an unchanged value, so the initial one has to be drawn here.
    Show();
}

void Slider::SetValue(float v) {
    // NaN is replaced first because it would pass through clamp and, never being equal to value_,
    // would notify on each call.
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    // With 5 steps 0.6 becomes 2.4, rounds to 2 and ends as 0.5.
    if (steps_ >= 2) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    if (v == value_) return;
    value_ = v;
    // The value and visuals are updated before the listeners run, so a listener that sets the same
    // value again stops at the comparison.
    Show();
    onChange.Invoke(v);
}

void Slider::SetSteps(int n) {
    steps_ = std::max(0, n);
    SetValue(value_);  // snaps, and notifies when that moved the value
}

// The result is not clamped, so a point beyond the bar's ends gives less than 0 or more than 1;
// SetValue limits it. A bar of no length gives 0.
float Slider::ValueAt(Vec2 pixels) const {
    const Widget& w = widget();
    Vec2 p = w.ScreenToLocal(pixels);
    const UiRect& r = w.rect();
    switch (direction) {
        case Direction::LeftToRight: return r.width() > 0 ? (p.x - r.min.x) / r.width() : 0;
        case Direction::RightToLeft: return r.width() > 0 ? (r.max.x - p.x) / r.width() : 0;
        case Direction::BottomToTop: return r.height() > 0 ? (p.y - r.min.y) / r.height() : 0;
        case Direction::TopToBottom: return r.height() > 0 ? (r.max.y - p.y) / r.height() : 0;
    }
    return 0;
}

void Slider::Show() {
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // This is the place along the axis from the left or bottom: a reversed slider at 0.25 has it
    // at 0.75.
    float at = reversed ? 1 - value_ : value_;
    int axis = horizontal ? 0 : 1;
    if (Widget* t = thumb.get()) {
        // Equal anchors hold the thumb at a fraction of the bar, so it stays right when the bar is
        // resized. The other axis is left alone.
        t->anchorMin[axis] = t->anchorMax[axis] = at;
        t->position[axis] = 0;
    }
    if (Widget* f = foreground.get()) {
        if (auto* s = dynamic_cast<Sprite*>(f); s && s->type() == SpriteType::Filled) {
            s->SetFillMethod(horizontal ? FillMethod::Horizontal : FillMethod::Vertical);
            s->SetInvertFill(reversed);
            // The fill takes value_ rather than the mirrored place, since the inverted fill
            // already does the mirroring.
            s->SetFillAmount(value_);
        } else {
            // The stretched part runs from the starting end to the value: reversed at 0.25 it
            // spans 0.75 to 1.
            f->anchorMin[axis] = reversed ? at : 0;
            f->anchorMax[axis] = reversed ? 1 : at;
            f->size[axis] = 0;
            f->position[axis] = 0;
        }
    }
}

}  // namespace engine
