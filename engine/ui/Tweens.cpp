// The stock tweens' effects on their widgets.
#include "engine/ui/Tweens.h"

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine {

// Chooses the widget a tween moves and writes eased values to it, or to a callback for TweenValue.
// Once a target was set, Target returns null after it has gone and does not fall back to the
// object's own widget.
template <class T>
Widget* WidgetTween<T>::Target() const {
    if (hasTarget_) return target_.get();
    return sceneObject().template GetComponent<Widget>();
}

template class WidgetTween<Vec2>;
template class WidgetTween<float>;
template class WidgetTween<Color>;

namespace tween_apply {
void Position(Widget& w, const Vec2& v) { w.position = v; }
void Rotation(Widget& w, const float& v) { w.rotation = v; }
void Scale(Widget& w, const Vec2& v) { w.scale = v; }
void Alpha(Widget& w, const float& v) { w.alpha = v; }
void Colour(Widget& w, const Color& v) { w.color = v; }
void Width(Widget& w, const float& v) { w.size.x = v; }
void Height(Widget& w, const float& v) { w.size.y = v; }
}  // namespace tween_apply

void TweenValue::OnUpdate(float e, bool) {
    // e is not clamped here: BackOut can pass more than 1, which takes value_ beyond to.
    value_ = from + (to - from) * e;
    if (onValue) onValue(value_);
}

}  // namespace engine
