// A toggle: on or off, shown by its check mark's alpha; toggles of one group under one UI root
// act as radio buttons.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Toggle : public Control {
public:
    Ref<Widget> checkmark;
    int group = 0;            // 0: on its own
    bool optionCanBeNone = false;  // in a group: a click on the one that is on turns it off

    Event<bool> onChange;

    void Awake() override;
    bool value() const { return value_; }
    // Turning one of a group on turns the others off (they notify too).
    void SetValue(bool on);

private:
    void Show();
    bool value_ = false;
};

}  // namespace engine
