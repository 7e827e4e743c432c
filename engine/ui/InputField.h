// A one-line text field (the pilot name): focused by a click or the selection, it takes the
// text typed through SDL text input, backspace deletes, return submits.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;

class InputField : public Control {
public:
    Ref<Label> label;  // shows the text; by default the label of the same object
    int maxLength = 0;  // characters; 0: no limit
    std::string placeholder;  // shown while empty and not focused
    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;

    void Awake() override;
    void Update() override;

    const std::string& value() const { return value_; }
    void SetValue(std::string v);
    bool focused() const { return focused_; }
    void SetFocused(bool on);

private:
    void Show();
    std::string value_;
    bool focused_ = false;
    float blink_ = 0;
    long focusFrame_ = -1;
};

}  // namespace engine
