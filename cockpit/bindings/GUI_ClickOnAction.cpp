// The button bindings' action step.
#include "cockpit/bindings/GUI_ClickOnAction.h"

#include "cockpit/bindings/BindingSupport.h"
#include "cockpit/SingleControlManager.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

// Update polls the named action and passes a press on as an "OnClick" message, so the button's own
// handlers do the work and this class needs no knowledge of what the button does.
void GUI_ClickOnAction::Awake() { control_switch.Reset(sceneObject().GetComponent<SingleControlManager>()); }

void GUI_ClickOnAction::Update() {
    if (binding::Paused() || !engine::Input::GetButtonDown(action_)) return;
    // An object without a SingleControlManager has no disabled state here, so its button is
    // clicked.
    if (control_switch && control_switch->ControlsDisabled()) return;
    engine::Button* button = sceneObject().GetComponentInChildren<engine::Button>();
    if (!button) return;
    engine::UiEvent e;
    // The event lives on the stack until this method returns, so a handler must not keep its
    // address.
    button->sceneObject().SendMessage("OnClick", engine::MessageArg(&e));
}
