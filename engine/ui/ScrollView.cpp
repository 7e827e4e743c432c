// Scroll view physics on real time: momentum, springs and the bar binding.
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

// The content widget's position is the scroll offset, and drags, the wheel, the bars and Update
// all move it. Drags are applied as they arrive, while Update measures their speed and, after the
// release, runs the centring, the edge spring or the momentum. The limits are worked out from the
// current view and content sizes on each use. ShowBars copies the offset to the sliders, whose
// onChange would write it back, so showingBars_ breaks that loop.
void ScrollView::Awake() {
    Control::Awake();
    AnswerMessage("OnDragStart", [this](const MessageArg&) {
        if (!usable()) return;
        dragging_ = true;
        centring_ = false;
        // A new drag takes over from any glide or centring, and clearing both vectors keeps old
        // motion out of the next measured speed.
        velocity_ = Vec2(0);
        dragThisFrame_ = Vec2(0);
    });
    AnswerMessage("OnDrag", [this](const MessageArg& a) {
        UiEvent* e = UiEvent::From(a);
        Widget* c = content.get();
        if (!e || !c || !dragging_) return;
        Vec2 d = e->delta * widget().unitsPerPixel() * Axes();
        // Past an edge the content follows the finger at half the pace, like a stretched band.
        Vec2 out = OutOfBounds();
        // Each axis is tested before the move, so the step that crosses an edge runs at full pace
        // and later ones are halved: 10 units become 5.
        for (int i = 0; i < 2; ++i)
            if (out[i] != 0) d[i] *= 0.5f;
        c->position += d;
        dragThisFrame_ += d;
    });
    AnswerMessage("OnDragEnd", [this](const MessageArg&) { dragging_ = false; });
    AnswerMessage("OnScroll", [this](const MessageArg& a) {
        UiEvent* e = UiEvent::From(a);
        Widget* c = content.get();
        if (!e || !c || !usable()) return;
        // With both axes on, the wheel drives the vertical one. Unlike a drag it is clamped, so it
        // cannot pull the content past an edge.
        int axis = vertical ? 1 : 0;
        float sign = vertical ? -1.0f : 1.0f;
        c->position[axis] = std::clamp(c->position[axis] + sign * e->scroll * wheelStep, MinOffset()[axis],
                                       MaxOffset()[axis]);
        velocity_ = Vec2(0);
        centring_ = false;
    });
}

void ScrollView::Start() {
    PrepareContent();
    Ref<ScrollView> self(this);
    for (int axis = 0; axis < 2; ++axis)
        if (Slider* bar = (axis == 0 ? horizontalBar : verticalBar).get())
            bar->onChange.Subscribe([self, axis](float v) {
                ScrollView* s = self.get();
                if (!s || s->showingBars_ || !s->content) return;
                // A view 300 wide over content 1000 wide has x from -700 to 0, so a bar at 0.5
                // puts the content at -350.
                float lo = s->MinOffset()[axis], hi = s->MaxOffset()[axis];
                // The bar's 0 is the start: the top for a vertical view, the left for a horizontal one.
                s->content->position[axis] = axis == 0 ? hi + (lo - hi) * v : lo + (hi - lo) * v;
                s->velocity_[axis] = 0;
            });
}

void ScrollView::PrepareContent() {
    if (Widget* c = content.get()) {
        // The offset limits assume a top-left anchor and pivot. Update repeats this because
        // content is a public field that can be replaced at run time.
        c->anchorMin = c->anchorMax = Vec2(0, 1);
        c->pivot = Vec2(0, 1);
    }
}

Vec2 ScrollView::MinOffset() const {
    Widget* c = content.get();
    if (!c) return Vec2(0);
    Vec2 view = widget().rect().size(), size = c->rect().size();
    // Content narrower than the view gives 0 for both limits, which pins it to the left edge.
    return {std::min(0.0f, view.x - size.x), 0.0f};
}

Vec2 ScrollView::MaxOffset() const {
    Widget* c = content.get();
    if (!c) return Vec2(0);
    Vec2 view = widget().rect().size(), size = c->rect().size();
    // Y points up, so a positive offset lifts the content to show its lower part: 1000 high in a
    // view of 300 gives 0 to 700.
    return {0.0f, std::max(0.0f, size.y - view.y)};
}

Vec2 ScrollView::OutOfBounds() const {
    Widget* c = content.get();
    if (!c) return Vec2(0);
    Vec2 p = c->position;
    return p - glm::clamp(p, MinOffset(), MaxOffset());
}

void ScrollView::CenterOn(Widget& child) {
    Widget* c = content.get();
    if (!c) return;
    // Comparing screen centres works however deeply the child is nested in the content; the pixels
    // are then converted to units.
    Vec2 deltaPx = widget().screenRect().center() - child.screenRect().center();
    Vec2 want = c->position + deltaPx * widget().unitsPerPixel() * Axes();
    target_ = glm::clamp(want, MinOffset(), MaxOffset());
    centring_ = true;
    velocity_ = Vec2(0);
}

void ScrollView::Update() {
    PrepareContent();
    Widget* c = content.get();
    if (!c) return;
    float dt = sceneObject().scene().runtime().unscaledDeltaTime();
    // A zero time step would divide by zero below; the drag distance stays stored and counts in
    // the next step.
    if (dt <= 0) return;
    if (dragging_) {
        // The speed is measured anew on each update, so a finger that rests before letting go
        // leaves no momentum.
        velocity_ = dragThisFrame_ / dt;
        dragThisFrame_ = Vec2(0);
        return ShowBars();
    }
    Vec2 out = OutOfBounds();
    // The exponential makes the spring independent of the frame rate: at rate 12 and 1/60 s it
    // covers about 18% of the remaining distance.
    float spring = 1 - std::exp(-springRate * dt);
    for (int i = 0; i < 2; ++i) {
        if (Axes()[i] == 0) {
            velocity_[i] = 0;
            continue;
        }
        float& p = c->position[i];
        if (centring_) {
            p += (target_[i] - p) * spring;
        } else if (out[i] != 0) {
            velocity_[i] = 0;
            float bound = p - out[i];
            p -= out[i] * spring;
            // The spring only approaches the edge, so the last 0.05 units are snapped to end the
            // motion.
            if (std::abs(p - bound) < 0.05f) p = bound;
        } else if (momentum && velocity_[i] != 0) {
            p += velocity_[i] * dt;
            // Raising the rate to dt gives the same decay at any frame rate: at 0.135 a speed of
            // 1000 drops to 135 after one second.
            velocity_[i] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[i]) < 1) velocity_[i] = 0;
        } else {
            velocity_[i] = 0;
        }
    }
    // Masking with Axes keeps a locked axis, which never moves towards the target, from holding
    // the centring on for good.
    if (Vec2 rest = (target_ - c->position) * Axes(); centring_ && glm::length(rest) < 0.05f) {
        c->position += rest;
        centring_ = false;
    }
    ShowBars();
}

void ScrollView::ShowBars() {
    Widget* c = content.get();
    if (!c) return;
    // Slider::SetValue calls its listeners before returning. Without the flag, the handler from
    // Start would zero the velocity and write a stepped bar's rounded value back into the content.
    showingBars_ = true;
    Vec2 lo = MinOffset(), hi = MaxOffset();
    // This inverts the mapping in Start. When the content fits, the range is empty, so the bar is
    // left as it is instead of dividing by zero.
    if (Slider* h = horizontalBar.get(); h && lo.x < hi.x) h->SetValue((hi.x - c->position.x) / (hi.x - lo.x));
    if (Slider* v = verticalBar.get(); v && lo.y < hi.y) v->SetValue((c->position.y - lo.y) / (hi.y - lo.y));
    showingBars_ = false;
}

}  // namespace engine
