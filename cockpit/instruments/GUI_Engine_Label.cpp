// The engine readouts' easing and text.
#include "cockpit/instruments/GUI_Engine_Label.h"

#include <cmath>

#include "cockpit/instruments/InstrumentSupport.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "vehicles/Engine.h"

// Derived readouts supply the reading through getTargetValue, and each frame eases currentAmount
// toward it. When EaseToward returns true, Apply picks the colour from the unscaled amount and
// writes the amount times scale, so 0.5 at scale 300 reads "150".
Engine* GUI_Engine_Label::GaugeEngine() const { return instruments::EngineOf(engineIndex); }

std::string GUI_Engine_Label::Text(float amount, int s) { return std::to_string(instruments::Truncated(amount * s)); }

void GUI_Engine_Label::OnEnable() {
    GUI_UpdateEvery_Label::OnEnable();
    // The reading is taken over without easing, so the number does not count up from an old value
    // on enable.
    currentAmount = getTargetValue();
    Apply();
}

void GUI_Engine_Label::Update() { Step(engine::Time::deltaTime()); }

void GUI_Engine_Label::Step(float dt) {
    if (instruments::EaseToward(currentAmount, getTargetValue(), dt)) Apply();
}

void GUI_Engine_Label::Apply() {
    if (engine::Label* l = Target()) {
        l->color = gradient.Evaluate(currentAmount);
        WriteIfChanged(Text(currentAmount, scale));
    }
}

float GUI_Engine_Oil_Label::getTargetValue() {
    Engine* e = GaugeEngine();
    return e ? e->efficency : 0.0f;
}

float GUI_Engine_PSI_Label::getTargetValue() {
    Engine* e = GaugeEngine();
    return e ? e->getCurrentPSI() : 0.0f;
}

void GUI_Engine_Temp_Label::Start() {
    // The scale is read once; without an engine at this point it keeps its default.
    if (Engine* e = GaugeEngine()) scale = static_cast<int>(instruments::Truncated(e->getTempScale()));
}

float GUI_Engine_Temp_Label::getTargetValue() {
    Engine* e = GaugeEngine();
    return e ? e->getCurrentTempFactor() : 0.0f;
}
