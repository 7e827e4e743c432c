// The nozzle lever's binding.
#include "cockpit/bindings/GUI_Vertical_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"

// Keeps the nozzle lever and the hub's angle in step. The lever runs opposite to the angle: slider
// 1 is 0 degrees, 0.5 is 45 and 0 is 90. OnSliderChange stores the fraction and Update sends it on
// in degrees.
void GUI_Vertical_Wgt::Awake() {
    slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    binding::OnChange(slider.get(), this, &GUI_Vertical_Wgt::OnSliderChange);
    AnswerMessage("OnSliderChange", [this] { OnSliderChange(); });
}

void GUI_Vertical_Wgt::setByCurrentState() {
    InputManager* hub = binding::Hub();
    const float angle = hub ? hub->Vertical : 0.0f;
    if (slider) slider->SetValue(1 - angle / 90);
    Vertical = angle / 90;
    // Only an exact match moves index; at 30 degrees it keeps its last detent.
    for (size_t i = 0; i < cicle.size(); ++i)
        if (cicle[i] == angle) index = static_cast<int>(i);
}

void GUI_Vertical_Wgt::OnSliderChange() {
    if (slider) Vertical = binding::Quantise(1 - slider->value());
}

void GUI_Vertical_Wgt::Update() {
    if (binding::Paused()) return;
    InputManager* hub = binding::Hub();
    if (!hub) return;
    if (hub->Vertical != Vertical * 90) hub->setVertical(Vertical * 90);
    if (engine::Input::GetButtonDown("Wings") && !cicle.empty()) {
        index = (index + 1) % static_cast<int>(cicle.size());
        hub->setVertical(cicle[index]);
        // Brings Vertical to the new angle; otherwise the next Update would send the old one back.
        setByCurrentState();
    }
}
