// What the control bindings share: the hub, the pause, the quantising of lever values and the
// wiring of a slider's change to a handler that dies with its binding.
#pragma once

#include <cmath>

#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"

namespace binding {

inline InputManager* Hub() { return InputManager::ActiveInputManager.get(); }
inline bool Paused() { return Master::Paused(); }
// To thousandths below, a half going to the even neighbour.
inline float Quantise(float x) { return std::nearbyint(x * 1000) / 1000; }

template <class T>
void OnChange(engine::Slider* slider, T* self, void (T::*handler)()) {
    if (!slider) return;
    engine::Ref<T> weak(self);
    slider->onChange.Subscribe([weak, handler](float) {
        if (T* b = weak.get()) (b->*handler)();
    });
}

}  // namespace binding
