// The ship throttle lever's binding.
#include "cockpit/bindings/GUI_ThrottleShipSlider_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

void GUI_ThrottleShipSlider_Wgt::Awake() {
    slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    binding::OnChange(slider.get(), this, &GUI_ThrottleShipSlider_Wgt::OnSliderChange);
    AnswerMessage("OnSliderChange", [this] { OnSliderChange(); });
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
    if (InputManager* hub = binding::Hub(); hub && hub->Potenza != Potenza) hub->setPotenza(Potenza);
    if (!slider) return;
    if (engine::Input::GetButton("Throttle Up")) slider->SetValue(slider->value() + dt);
    if (engine::Input::GetButton("Throttle Down")) slider->SetValue(slider->value() - dt);
}
