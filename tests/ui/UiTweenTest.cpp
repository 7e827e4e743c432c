// Tweens: ends and midpoints on the game clock and on real time, styles, delay and easing.
#include "ui/UiFixture.h"

using namespace engine;

// Steps tweens on UI widgets by fixed frame times and compares the animated value with one worked
// out by hand. A tween comes from Make, which adds it to the widget's scene object, and gets its
// ends and options before the first frame advances it. Expected values follow from elapsed time
// over duration, so a changed step or duration means new numbers.
class TweenTest : public UiFixture {
protected:
    template <class T>
    T& Make(Widget& w, float duration) {
        T& t = w.sceneObject().AddComponent<T>();
        t.duration = duration;
        return t;
    }
};

// Five steps of 0.1 s bring the 1 s tween to 0.5. Ten more overshoot the end, yet alpha lands on
// exactly 1. The reverse run starts from that end value and not from the overshoot: 1 - 0.3 = 0.7.
TEST_F(TweenTest, RunsToItsEndOnceAndNotifies) {
    Widget& w = Add("W", {10, 10});
    auto& t = Make<TweenAlpha>(w, 1);
    t.from = 0;
    t.to = 1;
    int finished = 0;
    t.onFinished.Subscribe([&] { ++finished; });
    rt.Frames(5, 0.1f);
    EXPECT_NEAR(w.alpha, 0.5f, 1e-4f);
    rt.Frames(10, 0.1f);
    EXPECT_EQ(w.alpha, 1);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(finished, 1);
    t.PlayReverse();
    rt.Frames(3, 0.1f);
    EXPECT_NEAR(w.alpha, 0.7f, 1e-4f);
}

TEST_F(TweenTest, GameClockStopsWithTheGameRealTimeGoesOn) {
    Widget& a = Add("Game", {10, 10});
    Widget& b = Add("Real", {10, 10});
    auto& game = Make<TweenPosition>(a, 2);
    game.to = {100, 0};
    auto& real = Make<TweenPosition>(b, 2);
    real.to = {100, 0};
    real.ignoreTimeScale = true;
    rt.SetTimeScale(0);
    rt.Frames(10, 0.1f);
    EXPECT_EQ(a.position.x, 0);
    EXPECT_NEAR(b.position.x, 50, 1e-3f);
    // The game clock now gains 5 x 0.1 x 2 = 1 s of its 2 s, hence 50. The real-time tween adds
    // 0.5 s to the 1 s it ran while the game stood still: 1.5 / 2 gives 75.
    rt.SetTimeScale(2);
    rt.Frames(5, 0.1f);
    EXPECT_NEAR(a.position.x, 50, 1e-3f);
    EXPECT_NEAR(b.position.x, 75, 1e-3f);
}

TEST_F(TweenTest, StylesDelayAndEasing) {
    struct Case {
        TweenStyle style;
        Ease ease;
        float delay, seconds, expect;
    } cases[] = {
        {TweenStyle::Once, Ease::Linear, 0.5f, 1.0f, 0.5f},      // half a second waited
        {TweenStyle::Loop, Ease::Linear, 0, 1.25f, 0.25f},
        {TweenStyle::PingPong, Ease::Linear, 0, 1.5f, 0.5f},      // on its way back
        {TweenStyle::PingPong, Ease::Linear, 0, 2.0f, 0.0f},
        {TweenStyle::Once, Ease::EaseIn, 0, 0.5f, 0.25f},
        {TweenStyle::Once, Ease::EaseOut, 0, 0.5f, 0.75f},
        {TweenStyle::Once, Ease::EaseInOut, 0, 0.25f, 0.125f},
        {TweenStyle::Once, Ease::BounceOut, 0, 1.0f, 1.0f},
    };
    int i = 0;
    for (const Case& c : cases) {
        Widget& w = Add("W" + std::to_string(i++), {10, 10});
        auto& t = Make<TweenWidth>(w, 1);
        t.from = 0;
        t.to = 1;
        t.style = c.style;
        t.ease = c.ease;
        t.delay = c.delay;
        // Rounded to the nearest whole because 0.05f is inexact and a bare cast could drop a
        // frame. For the loop case, 1.25 s is 25 frames, a quarter into the second round.
        rt.Frames(static_cast<int>(std::lround(c.seconds / 0.05f)), 0.05f);
        EXPECT_NEAR(w.size.x, c.expect, 1e-3f) << i;
        rt.Destroy(&w.sceneObject());
    }
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneDoesNothing) {
    Widget& other = Add("Other", {10, 10});
    Widget& host = Add("Host", {10, 10});
    auto& t = Make<TweenScale>(host, 1);
    // The tween sits on host but drives other, so host's scale must stay 1 throughout.
    t.SetTarget(&other);
    t.to = {2, 2};
    rt.Frames(2, 0.1f);
    EXPECT_GT(other.scale.x, 0);
    rt.Destroy(&other.sceneObject());
    rt.Frames(20, 0.1f);  // no use of the freed widget, and the host keeps its own scale
    EXPECT_EQ(host.scale, Vec2(1));
    EXPECT_FALSE(t.enabled());

    // A generic value with its callback, and a duration of 0 that ends at once.
    auto& v = Make<TweenValue>(host, 0);
    // Starts outside the expected result, so a callback that is not called cannot pass.
    float seen = -1;
    v.onValue = [&](float x) { seen = x; };
    rt.Frame(0.02f);
    EXPECT_EQ(seen, 1);
}
