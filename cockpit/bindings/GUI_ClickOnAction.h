// The base of the button bindings: when their named action is pressed and the control is not
// disabled, the first button of the control's hierarchy is clicked as if tapped.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SingleControlManager;

class GUI_ClickOnAction : public engine::Behaviour {
public:
    engine::Ref<SingleControlManager> control_switch;

    void Awake() override;
    void Update() override;

protected:
    explicit GUI_ClickOnAction(std::string action) : action_(std::move(action)) {}

private:
    std::string action_;
};
