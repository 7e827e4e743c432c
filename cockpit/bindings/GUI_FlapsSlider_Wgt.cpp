// The flap lever's binding.
#include "cockpit/bindings/GUI_FlapsSlider_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

// Turns the lever position into one of five flap angles and moves the hub's flaps gradually to it.
// A lever change only stores the requested angle; Update does the moving, and not while paused.
// OnEnable takes the request from the hub, so enabling the control does not itself move the flaps.
float GUI_FlapsSlider_Wgt::AngleOf(float leverValue) {
    const float a = 1 - leverValue;
    // A lever at 0.8 gives a = 0.2, which lies in the second band and so means 10 degrees.
    if (a < 0.125f) return 0;
    if (a < 0.375f) return 10;
    if (a < 0.625f) return 15;
    if (a < 0.875f) return 25;  // even bands: each detent owns a quarter of the travel around it
    return 40;
}

// Exact comparison finds the detents because Update ends its glide by assigning the requested
// angle itself; 40 falls through to the last line.
float GUI_FlapsSlider_Wgt::LeverOf(float angle) {
    if (angle == 0) return 1;
    if (angle == 10) return 0.75f;
    if (angle == 15) return 0.5f;
    if (angle == 25) return 0.25f;
    return 0;
}

void GUI_FlapsSlider_Wgt::Awake() {
    slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    binding::OnChange(slider.get(), this, &GUI_FlapsSlider_Wgt::OnSlideChange);
}

void GUI_FlapsSlider_Wgt::OnEnable() {
    InputManager* hub = binding::Hub();
    if (!hub) return;
    requestedFlapsAngle = hub->Flaps;
    if (slider) slider->SetValue(LeverOf(hub->Flaps));
    // SetValue can reach OnSlideChange through the subscription made in Awake, which would replace
    // the request with a detent angle.
    requestedFlapsAngle = hub->Flaps;  // a flap angle between detents stays until the lever moves
}

void GUI_FlapsSlider_Wgt::OnSlideChange() {
    if (slider) requestedFlapsAngle = AngleOf(slider->value());
}

void GUI_FlapsSlider_Wgt::Update() {
    if (binding::Paused()) return;
    // Each frame closes a share of the gap equal to the frame time: from 0 towards 10 degrees, a
    // 0.02 s frame moves 0.2 degrees. The last degree is taken in one step, which ends the glide.
    if (InputManager* hub = binding::Hub(); hub && hub->Flaps != requestedFlapsAngle)
        hub->setFlaps(std::fabs(hub->Flaps - requestedFlapsAngle) <= 1
                          ? requestedFlapsAngle
                          : engine::Lerp(hub->Flaps, requestedFlapsAngle, engine::Time::deltaTime()));
    if (!slider) return;
    if (engine::Input::GetButtonDown("Flaps Up")) {
        slider->SetValue(slider->value() + 0.2f);
        OnSlideChange();
    }
    if (engine::Input::GetButtonDown("Flaps Down")) {
        // If the slider keeps the values as given, presses from 1 lead to 0.8, 0.6, 0.4, 0.2 and
        // 0, read as 10, 15, 15, 25 and 40 degrees.
        slider->SetValue(slider->value() - 0.2f);
        OnSlideChange();
    }
}
