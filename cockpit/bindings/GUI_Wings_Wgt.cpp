// The wing-fold switch's binding.
#include "cockpit/bindings/GUI_Wings_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "cockpit/controls/SingleControlManager_SwitchWings.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"

// Turns taps of the wing switch into fold animations on the hub. Update passes the "Wings" button
// to the switch control, and the "OnSwitch" message asks the hub for the move opposite to its
// present wing state.
void GUI_Wings_Wgt::Awake() {
    control_switch.Reset(sceneObject().GetComponent<SingleControlManager_SwitchWings>());
    AnswerMessage("OnSwitch", [this] { OnSwitch(); });
}

void GUI_Wings_Wgt::Start() {
    if (InputManager* hub = binding::Hub()) hub->StatoWings = eGearState::UP;
    if (control_switch) control_switch->SetChecked(false);
    started_ = true;
}

// Skipped before Start has run, as started_ is still false.
void GUI_Wings_Wgt::OnEnable() {
    if (started_ && control_switch) control_switch->SetChecked(false);
}

void GUI_Wings_Wgt::Update() {
    if (!binding::Paused() && engine::Input::GetButtonDown("Wings") && control_switch) control_switch->OnSwitchClick();
}

void GUI_Wings_Wgt::OnSwitch() {
    InputManager* hub = binding::Hub();
    if (!hub) return;
    // A state other than UP or DOWN starts no animation, so the tap is dropped.
    if (hub->StatoWings == eGearState::DOWN)
        hub->AnimWingsUp();
    else if (hub->StatoWings == eGearState::UP)
        hub->AnimWingsDown();
}
