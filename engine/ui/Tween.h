// The tween base: a factor from 0 to 1 over a duration after a delay, once, looping or
// ping-pong, forward or backward, eased, on game time or real time, with a finished event.
// Derived tweens apply the eased factor to something in OnUpdate.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, SineInOut, BackOut, BounceOut };

// The eased value of t in 0..1.
float EaseValue(Ease ease, float t);

class Tween : public Behaviour {
public:
    float duration = 1;  // seconds; 0 jumps to the end
    float delay = 0;     // seconds before the first move, counted again on each Play
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;  // real time: moves while the game is paused
    Event<> onFinished;

    void Update() override;

    // Plays from where it is towards the end (forward) or the start; enables the tween.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start (or the end when playing backward) without applying anything.
    void ResetToBeginning();
    // Applies an unsmoothed factor now.
    void Sample(float factor, bool finished);

    float factor() const { return factor_; }
    bool forward() const { return direction_ > 0; }

protected:
    virtual void OnUpdate(float eased, bool finished) = 0;

private:
    float factor_ = 0;
    float direction_ = 1;
    float waited_ = 0;
};

}  // namespace engine
