// The throttle lever's binding.
#include "cockpit/bindings/GUI_ThrottleSlider_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "vehicles/Aircraft.h"

// Moves the hub's throttle towards the lever a little each frame. The slider's change callback and
// the "OnSliderChange" message both end in OnSliderChange, which stores the wanted throttle in
// Potenza, and Update glides the hub to it. setByCurrentState goes the other way, from hub to
// lever.
void GUI_ThrottleSlider_Wgt::Awake() {
    slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    binding::OnChange(slider.get(), this, &GUI_ThrottleSlider_Wgt::OnSliderChange);
    AnswerMessage("OnSliderChange", [this] { OnSliderChange(); });
}

void GUI_ThrottleSlider_Wgt::setByCurrentState() {
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    // With no level the lever is exponential; with a level but no active aircraft it is linear.
    ExponentialAction = level ? (a && a->ExponentialThrottle) : true;
    InputManager* hub = binding::Hub();
    Potenza = hub ? hub->Potenza : 0.0f;
    const float v = ExponentialAction ? 1 - (1 - Potenza) * (1 - Potenza) : Potenza;
    if (slider) slider->SetValue(v);
    Potenza = hub ? hub->Potenza : 0.0f;  // the change handler must not round the hub's value
}

void GUI_ThrottleSlider_Wgt::OnSliderChange() {
    if (!slider) return;
    float v = slider->value();
    // Squaring flattens the low end: a lever at 0.5 asks for 0.25.
    if (ExponentialAction) v *= v;
    Potenza = binding::Quantise(v);
}

void GUI_ThrottleSlider_Wgt::Update() {
    if (binding::Paused()) return;
    const float dt = engine::Time::deltaTime();
    // At a dt of 0.02 a gap of 0.5 shrinks by 0.02; within 0.01 the exact value is passed, since
    // the glide alone would only creep closer.
    if (InputManager* hub = binding::Hub(); hub && hub->Potenza != Potenza)
        hub->setPotenza(std::fabs(hub->Potenza - Potenza) <= 0.01f ? Potenza : engine::Lerp(hub->Potenza, Potenza, 2 * dt));
    if (!slider) return;
    if (engine::Input::GetButton("Throttle Up")) slider->SetValue(slider->value() + dt);
    if (engine::Input::GetButton("Throttle Down")) slider->SetValue(slider->value() - dt);
}
