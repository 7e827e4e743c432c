// A "pop" on a widget: a ghost copy above it grows to twice its size and fades out in 0.5 s.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Widget;
}

class WgtPop : public engine::Behaviour {
public:
    static constexpr float kTime = 0.5f;

    // The ghost's widget, or null when the target has no parent to hold it.
    static engine::Widget* MakePop(engine::Widget& target);
    void end();
    void OnDisable() override { end(); }
};
