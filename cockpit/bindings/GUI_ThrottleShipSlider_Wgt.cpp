// The ship throttle lever's binding.
#include "cockpit/bindings/GUI_ThrottleShipSlider_Wgt.h"

#include <cmath>

#include "cockpit/bindings/BindingSupport.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

void GUI_ThrottleShipSlider_Wgt::Awake() {
    slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    binding::OnChange(slider.get(), this, &GUI_ThrottleShipSlider_Wgt::OnSliderChange);
    AnswerMessage("OnSliderChange", [this] { OnSliderChange(); });
}

void GUI_ThrottleShipSlider_Wgt::Start() {
    // The sail training ship's telegraph has its seven orders, from full astern to sail.
    if (slider && Master::Aircraft() == "LINDORMA") slider->SetSteps(kTelegraphDetents);
    setByCurrentState();
}

void GUI_ThrottleShipSlider_Wgt::setByCurrentState() {
    InputManager* hub = binding::Hub();
    const float p = hub ? hub->Potenza : 0.0f;
    if (slider) slider->SetValue(p * 0.5f + 0.5f);
    Potenza = p;
}

void GUI_ThrottleShipSlider_Wgt::OnSliderChange() {
    if (slider) Potenza = binding::Quantise((slider->value() - 0.5f) * 2);
}

void GUI_ThrottleShipSlider_Wgt::Update() {
    if (binding::Paused()) return;
    const float dt = engine::Time::deltaTime();
    // The engines follow the lever: a share of the way each frame, and at once when close.
    if (InputManager* hub = binding::Hub(); hub && hub->Potenza != Potenza)
        hub->setPotenza(std::fabs(hub->Potenza - Potenza) <= kTakenWithin ? Potenza
                                                                          : engine::Lerp(hub->Potenza, Potenza, 2 * dt));
    if (!slider) return;
    if (slider->steps() >= 2) {
        // A detent a press: a key held would never leave the detent it snaps back to.
        const float detent = 1.0f / static_cast<float>(slider->steps() - 1);
        if (engine::Input::GetButtonDown("Throttle Up")) slider->SetValue(slider->value() + detent);
        if (engine::Input::GetButtonDown("Throttle Down")) slider->SetValue(slider->value() - detent);
        return;
    }
    if (engine::Input::GetButton("Throttle Up")) slider->SetValue(slider->value() + dt);
    if (engine::Input::GetButton("Throttle Down")) slider->SetValue(slider->value() - dt);
}
