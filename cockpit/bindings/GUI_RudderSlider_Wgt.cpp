// The rudder lever's binding.
#include "cockpit/bindings/GUI_RudderSlider_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

// Holds the lever position as 0 to 1 and eases the hub's rudder, which runs from -1 to 1, towards
// the matching value in Update. setByCurrentState converts the other way, so the lever starts
// where the rudder stands.
void GUI_RudderSlider_Wgt::Awake() {
    slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    binding::OnChange(slider.get(), this, &GUI_RudderSlider_Wgt::OnSliderChange);
    AnswerMessage("OnSliderChange", [this] { OnSliderChange(); });
}

void GUI_RudderSlider_Wgt::setByCurrentState() {
    InputManager* hub = binding::Hub();
    // A hub rudder of -0.5 puts the lever at 0.25; without a hub it goes to the middle.
    rudder = ((hub ? hub->Rudder : 0.0f) + 1) / 2;
    if (slider) slider->SetValue(rudder);
    OnSliderChange();
}

void GUI_RudderSlider_Wgt::OnSliderChange() {
    if (slider) rudder = slider->value();
    // Lever values 0, 0.5 and 1 give rotations of -75, 0 and 75.
    if (engine::SceneObject* o = RudderIndicator.get())
        if (auto* w = o->GetComponent<engine::Widget>()) w->rotation = (2 * rudder - 1) * 75;
}

void GUI_RudderSlider_Wgt::Update() {
    if (binding::Paused()) return;
    const float t = 2 * rudder - 1;
    // A frame of 0.02 s closes 6 percent of the remaining gap.
    if (InputManager* hub = binding::Hub(); hub && hub->Rudder != t)
        hub->Rudder = engine::Lerp(hub->Rudder, t, 3 * engine::Time::deltaTime());
}
