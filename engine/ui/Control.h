// The base of the interactive controls (button, toggle, slider, scroll view, input field, popup
// list): a behaviour beside the object's widget, which it gives a hit area.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class UiSystem;
class Widget;

class Control : public Behaviour {
public:
    bool interactable = true;

    // Interactable, enabled and on an active object.
    bool usable() const { return interactable && isActiveAndEnabled(); }
    // The widget of the same object (a plain one is added when there is none).
    Widget& widget() const;
    void Awake() override;

protected:
    UiSystem& ui() const;
};

}  // namespace engine
