// The stock tweens: position, rotation, scale, alpha, colour, width, height of a widget, and a
// generic value. Each targets the widget of its own object unless `target` names another; a
// target that has gone is skipped.
#pragma once

#include <functional>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/ui/Tween.h"

namespace engine {

class Widget;

template <class T>
class WidgetTween : public Tween {
public:
    T from{}, to{};
    // Another widget to move; once it has gone the tween moves nothing.
    void SetTarget(Widget* w) {
        target_.Reset(w);
        hasTarget_ = w != nullptr;
    }

protected:
    Widget* Target() const;
    T Value(float eased) const { return from + (to - from) * eased; }

private:
    Ref<Widget> target_;
    bool hasTarget_ = false;
};

// A tween of one widget property: Apply sets the eased value on the widget.
template <class T, void (*Apply)(Widget&, const T&)>
class WidgetPropertyTween : public WidgetTween<T> {
protected:
    void OnUpdate(float eased, bool) override {
        if (Widget* w = this->Target()) Apply(*w, this->Value(eased));
    }
};

namespace tween_apply {
void Position(Widget& w, const Vec2& v);
void Rotation(Widget& w, const float& v);
void Scale(Widget& w, const Vec2& v);
void Alpha(Widget& w, const float& v);
void Colour(Widget& w, const Color& v);
void Width(Widget& w, const float& v);
void Height(Widget& w, const float& v);
}  // namespace tween_apply

using TweenPosition = WidgetPropertyTween<Vec2, tween_apply::Position>;
using TweenRotation = WidgetPropertyTween<float, tween_apply::Rotation>;  // degrees
using TweenScale = WidgetPropertyTween<Vec2, tween_apply::Scale>;
using TweenAlpha = WidgetPropertyTween<float, tween_apply::Alpha>;
using TweenColor = WidgetPropertyTween<Color, tween_apply::Colour>;
using TweenWidth = WidgetPropertyTween<float, tween_apply::Width>;
using TweenHeight = WidgetPropertyTween<float, tween_apply::Height>;

// A value from `from` to `to`, handed to `onValue` on each update.
class TweenValue : public Tween {
public:
    float from = 0, to = 1;
    std::function<void(float)> onValue;
    float value() const { return value_; }

protected:
    void OnUpdate(float eased, bool finished) override;

private:
    float value_ = 0;
};

}  // namespace engine
