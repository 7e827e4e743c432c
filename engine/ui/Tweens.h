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

class TweenPosition : public WidgetTween<Vec2> {
protected:
    void OnUpdate(float eased, bool finished) override;
};
class TweenRotation : public WidgetTween<float> {
protected:
    void OnUpdate(float eased, bool finished) override;
};
class TweenScale : public WidgetTween<Vec2> {
protected:
    void OnUpdate(float eased, bool finished) override;
};
class TweenAlpha : public WidgetTween<float> {
protected:
    void OnUpdate(float eased, bool finished) override;
};
class TweenColor : public WidgetTween<Color> {
protected:
    void OnUpdate(float eased, bool finished) override;
};
class TweenWidth : public WidgetTween<float> {
protected:
    void OnUpdate(float eased, bool finished) override;
};
class TweenHeight : public WidgetTween<float> {
protected:
    void OnUpdate(float eased, bool finished) override;
};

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
