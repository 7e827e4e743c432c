// What a pointer, scroll or key notification carries. Handlers receive a `UiEvent*` as the
// message argument; the event stops at the first object that answers unless it sets `forward`.
#pragma once

#include <any>
#include <string>

#include "engine/Math.h"
#include "engine/input/Input.h"

namespace engine {

class SceneObject;
class UiSystem;

struct UiEvent {
    static constexpr int kMouseFinger = Touch::kMouseFinger;

    int fingerId = kMouseFinger;
    Vec2 position{0};    // window pixels from the bottom left
    Vec2 delta{0};       // since the last drag or move, pixels
    Vec2 totalDelta{0};  // since the press, pixels
    bool state = false;  // OnPress: pressed; OnHover: entered; OnSelect: selected
    float scroll = 0;    // OnScroll: wheel steps, positive away from the player
    std::string key;     // OnKey: "up", "down", "left", "right", "tab", "return", "escape"
    int keyCode = 0;     // OnKey: the same as a key code (273 up, 274 down, 275 right, 276 left, 9 tab, 13, 27)
    SceneObject* dragged = nullptr;  // OnDrop: what was dragged onto this
    UiSystem* system = nullptr;
    bool forward = false;  // a handler sets it to pass the event on to the parent
    bool used = false;     // OnKey: a handler took the key (a slider's left and right); no navigation

    // The event of a message argument, or null when the argument is something else.
    static UiEvent* From(const std::any& arg) {
        auto* p = std::any_cast<UiEvent*>(&arg);
        return p ? *p : nullptr;
    }
};

}  // namespace engine
