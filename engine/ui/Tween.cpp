// Tween timing and easing curves.
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

// Moves a factor between 0 and 1 by frame time and hands its eased value to the derived class's
// OnUpdate. Play sets the direction and enables the behaviour; Update then waits out the delay,
// advances the factor and passes it to Sample. A Once tween that reaches its end disables itself
// and raises onFinished.
float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseIn: return t * t;
        case Ease::EaseOut: return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::SineInOut: return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::BackOut: {
            // u runs from -1 to 0, and the curve overshoots before settling: t = 0.5 already gives
            // about 1.088.
            float u = t - 1, s = 1.70158f;
            return 1 + u * u * ((s + 1) * u + s);
        }
        case Ease::BounceOut: {
            const float n = 7.5625f, d = 2.75f;
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
            if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
            return t -= 2.625f / d, n * t * t + 0.984375f;
        }
    }
    return t;
}

void Tween::Play(bool fwd) {
    direction_ = fwd ? 1.0f : -1.0f;
    waited_ = 0;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    waited_ = 0;
}

void Tween::Sample(float factor, bool finished) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(EaseValue(ease, factor_), finished);
}

void Tween::Update() {
    Runtime& rt = sceneObject().scene().runtime();
    float dt = ignoreTimeScale ? rt.unscaledDeltaTime() : rt.deltaTime();
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay) return;
        dt = waited_ - delay;  // the part of the step past the delay moves the tween
    }
    // A step of 2 crosses the whole range from any factor, so a zero duration ends a Once tween in
    // one update.
    float step = duration > 0 ? dt / duration : 2.0f;
    float f = factor_ + direction_ * step;
    bool finished = false;
    if (style == TweenStyle::Once) {
        finished = direction_ > 0 ? f >= 1 : f <= 0;
        f = std::clamp(f, 0.0f, 1.0f);
    } else if (style == TweenStyle::Loop) {
        if (f > 1) f -= std::floor(f);
        // Running backward wraps too: -0.25 minus its floor of -1 gives 0.75.
        if (f < 0) f -= std::floor(f);
    } else {
        // Ping-pong turns at either end, reflecting what overshot.
        while (f > 1 || f < 0) {
            f = f > 1 ? 2 - f : -f;
            direction_ = -direction_;
        }
    }
    // OnUpdate may run code that destroys this tween, so self is tested before any member is
    // touched again.
    Ref<Tween> self(this);
    Sample(f, finished);
    if (!finished || !self) return;
    // Disabling comes first, so a handler that calls Play leaves the tween enabled.
    SetEnabled(false);
    onFinished.Invoke();
}

}  // namespace engine
