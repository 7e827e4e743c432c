// The gear-with-brake binding.
#include "cockpit/bindings/GUI_Gear_WithBrake_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "cockpit/controls/SingleControlManager_Slider_And_Switch.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

// OnSwitch either turns the toggle back or accepts it, orders the gear through the hub and sets
// isGearMoving, which blocks further toggles for 7 seconds. Update clears that flag once the time
// has passed.
void GUI_Gear_WithBrake_Wgt::Awake() {
    control_switch.Reset(sceneObject().GetComponent<SingleControlManager_Slider_And_Switch>());
    AnswerMessage("OnSwitch", [this] { OnSwitch(); });
}

void GUI_Gear_WithBrake_Wgt::Start() {
    InputManager* hub = binding::Hub();
    if (control_switch) control_switch->SetChecked(hub && hub->StatoLandingGear == eGearState::DOWN);
    started_ = true;
}

void GUI_Gear_WithBrake_Wgt::OnEnable() {
    // Enabling before the first Start does nothing; later ones read the hub's gear state again,
    // and only DOWN checks the switch.
    if (started_) Start();
}

void GUI_Gear_WithBrake_Wgt::OnSwitch() {
    InputManager* hub = binding::Hub();
    if (!control_switch) return;
    if (!hub || hub->StatoAereo != eAereoState::INVOLO || isGearMoving) {
        // The switch has already changed when this runs, so flipping it restores its former
        // position. A second toggle 3 s after an accepted one ends here, and the switch keeps
        // showing the first order.
        control_switch->SetChecked(!control_switch->Checked());
        return;
    }
    isGearMoving = true;
    timeWhenFinishGearChanging = engine::Time::time() + 7;
    control_switch->ForceShow = true;
    if (hub->StatoLandingGear != eGearState::UP)
        hub->AnimLandingGearUp();
    else
        hub->AnimLandingGearDown();
}

void GUI_Gear_WithBrake_Wgt::Update() {
    // While paused the block stays in place even if its time has run out.
    if (binding::Paused() || !isGearMoving || engine::Time::time() <= timeWhenFinishGearChanging) return;
    isGearMoving = false;
    if (control_switch) control_switch->ForceShow = false;
}
