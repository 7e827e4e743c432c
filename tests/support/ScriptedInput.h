// Scripted input for tests: keys, actions, axes, touches and the mouse at given times, fed into
// engine::Input at the start of the frame they are due, while the runtime runs its frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/input/Input.h"

class ScriptedInput {
public:
    explicit ScriptedInput(engine::Runtime& rt) : rt_(rt) {}

    ScriptedInput& Key(double at, std::string key, bool down) { return Add(at, [=] { engine::Input::SetKey(key, down); }); }
    // Down at the time, up after the hold.
    ScriptedInput& Tap(double at, std::string key, double hold = 0.1) { return Key(at, key, true).Key(at + hold, key, false); }
    ScriptedInput& Button(double at, std::string action, bool down) {
        return Add(at, [=] { engine::Input::SetButton(action, down); });
    }
    ScriptedInput& Axis(double at, std::string axis, float value) {
        return Add(at, [=] { engine::Input::SetAxis(axis, value); });
    }
    ScriptedInput& Mouse(double at, engine::Vec2 pixels, int button = -1, bool down = false) {
        return Add(at, [=] {
            engine::Input::SetMousePosition(pixels);
            if (button >= 0) engine::Input::SetMouseButton(button, down);
        });
    }
    // A mouse drag from one pixel point to another over the duration, in even steps.
    ScriptedInput& Drag(double at, engine::Vec2 from, engine::Vec2 to, double duration, int steps = 10) {
        Mouse(at, from, 0, true);
        for (int i = 1; i <= steps; ++i) Mouse(at + duration * i / steps, from + (to - from) * (float(i) / steps));
        return Mouse(at + duration + 0.05, to, 0, false);
    }
    ScriptedInput& Touches(double at, std::vector<engine::Touch> touches) {
        return Add(at, [=] { engine::Input::SetTouches(touches); });
    }
    ScriptedInput& Acceleration(double at, engine::Vec3 a) { return Add(at, [=] { engine::Input::SetAcceleration(a); }); }
    ScriptedInput& Call(double at, std::function<void()> f) { return Add(at, std::move(f)); }
    // Runs every frame after the due inputs, before the frame: what the window does after its
    // events (the tilt stand-in read from the stick keys).
    ScriptedInput& EachFrame(std::function<void()> f) {
        eachFrame_.push_back(std::move(f));
        return *this;
    }

    // Runs frames of dt for the seconds (real time of the script), feeding what falls due.
    void Run(double seconds, float dt = 0.02f) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            Feed();
            for (auto& f : eachFrame_) f();
            rt_.Frame(dt);
            clock_ += dt;
        }
    }
    double clock() const { return clock_; }

private:
    struct Event {
        double at;
        std::function<void()> apply;
    };
    ScriptedInput& Add(double at, std::function<void()> f) {
        events_.push_back({at, std::move(f)});
        return *this;
    }
    void Feed() {
        for (auto& e : events_)
            if (e.apply && e.at <= clock_ + 1e-9) {
                auto f = std::move(e.apply);
                e.apply = nullptr;
                f();
            }
    }
    engine::Runtime& rt_;
    std::vector<Event> events_;
    std::vector<std::function<void()>> eachFrame_;
    double clock_ = 0;
};
