// The airbrake lever's binding.
#include "cockpit/bindings/GUI_BrakeSlider_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

// A lever change only stores a requested airbrake value; Update then moves the hub's airbrake
// towards it frame by frame until the two are equal. Start takes the request from the hub, so an
// untouched lever asks for no change.
void GUI_BrakeSlider_Wgt::Awake() {
    slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    binding::OnChange(slider.get(), this, &GUI_BrakeSlider_Wgt::OnSliderChange);
    AnswerMessage("OnSliderChange", [this] { OnSliderChange(); });
}

void GUI_BrakeSlider_Wgt::Start() {
    if (InputManager* hub = binding::Hub()) requestedAirBrakeValue = hub->Airbrake;
}

void GUI_BrakeSlider_Wgt::OnSliderChange() {
    if (!slider) return;
    const float v = slider->value();
    // Squaring makes the low end of the lever finer: 0.5 asks for 0.25 and 0.1 for only 0.01.
    requestedAirBrakeValue = binding::Quantise(v * v);
}

void GUI_BrakeSlider_Wgt::Update() {
    // Also while paused: the lever is the player's and the request costs nothing.
    if (slider && engine::Input::GetButton("Spoilers Down")) {
        slider->SetValue(1);
        // Called directly, so the request is set without relying on a change event from SetValue.
        OnSliderChange();
    }
    InputManager* hub = binding::Hub();
    if (!hub || hub->Airbrake == requestedAirBrakeValue) return;
    const float dt = engine::Time::deltaTime();
    // Within 0.01 the request is taken over exactly; a Lerp alone would only creep towards it and
    // the equality test above would keep letting calls through. A frame of 0.02 s covers a fifth
    // of the gap.
    hub->setAirbrake(std::fabs(hub->Airbrake - requestedAirBrakeValue) <= 0.01f
                         ? requestedAirBrakeValue
                         : engine::Lerp(hub->Airbrake, requestedAirBrakeValue, dt / 0.1f));
}
