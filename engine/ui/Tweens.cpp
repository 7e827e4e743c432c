// The stock tweens' effects on their widgets.
#include "engine/ui/Tweens.h"

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine {

template <class T>
Widget* WidgetTween<T>::Target() const {
    if (hasTarget_) return target_.get();
    return sceneObject().GetComponent<Widget>();
}

template class WidgetTween<Vec2>;
template class WidgetTween<float>;
template class WidgetTween<Color>;

void TweenPosition::OnUpdate(float e, bool) {
    if (Widget* w = Target()) w->position = Value(e);
}
void TweenRotation::OnUpdate(float e, bool) {
    if (Widget* w = Target()) w->rotation = Value(e);
}
void TweenScale::OnUpdate(float e, bool) {
    if (Widget* w = Target()) w->scale = Value(e);
}
void TweenAlpha::OnUpdate(float e, bool) {
    if (Widget* w = Target()) w->alpha = Value(e);
}
void TweenColor::OnUpdate(float e, bool) {
    if (Widget* w = Target()) w->color = Color::LerpUnclamped(from, to, e);
}
void TweenWidth::OnUpdate(float e, bool) {
    if (Widget* w = Target()) w->size.x = Value(e);
}
void TweenHeight::OnUpdate(float e, bool) {
    if (Widget* w = Target()) w->size.y = Value(e);
}
void TweenValue::OnUpdate(float e, bool) {
    value_ = from + (to - from) * e;
    if (onValue) onValue(value_);
}

}  // namespace engine
