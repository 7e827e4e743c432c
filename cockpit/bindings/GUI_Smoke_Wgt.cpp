// The smoke switch's binding.
#include "cockpit/bindings/GUI_Smoke_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "cockpit/controls/SingleControlManager_Switch.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"

// Links the smoke switch control to the hub's Smoke flag. The "Wings" button clicks the control
// from Update, and the "OnSwitch" message flips the flag; Start puts both at off.
void GUI_Smoke_Wgt::Awake() {
    control_switch.Reset(sceneObject().GetComponent<SingleControlManager_Switch>());
    AnswerMessage("OnSwitch", [this] { OnSwitch(); });
}

void GUI_Smoke_Wgt::Start() {
    if (InputManager* hub = binding::Hub()) hub->setSmoke(false);
    if (control_switch) control_switch->SetChecked(false);
    started_ = true;
}

// Does nothing until Start has run; later enables put the switch back to unchecked.
void GUI_Smoke_Wgt::OnEnable() {
    if (started_ && control_switch) control_switch->SetChecked(false);
}

void GUI_Smoke_Wgt::Update() {
    if (!binding::Paused() && engine::Input::GetButtonDown("Wings") && control_switch) control_switch->OnSwitchClick();
}

void GUI_Smoke_Wgt::OnSwitch() {
    // The new state comes from the hub's own flag, not from the switch's look.
    if (InputManager* hub = binding::Hub()) hub->setSmoke(!hub->Smoke);
}
