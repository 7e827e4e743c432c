// The engine dials' easing and drawing.
#include "cockpit/instruments/GUI_Engine_Display.h"

#include <cmath>

#include "cockpit/instruments/InstrumentSupport.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "vehicles/Engine.h"

// Derived dials supply the reading through getTargetValue. Enabling jumps straight to it, then
// each frame eases currentAmount toward it and redraws when EaseToward returns true.
Engine* GUI_Engine_Display::GaugeEngine() const { return instruments::EngineOf(engineIndex); }

void GUI_Engine_Display::Awake() { sprite.Reset(sceneObject().GetComponent<engine::Sprite>()); }

void GUI_Engine_Display::OnEnable() {
    currentAmount = getTargetValue();
    Apply();
}

void GUI_Engine_Display::Update() { Step(engine::Time::deltaTime()); }

void GUI_Engine_Display::Step(float dt) {
    if (instruments::EaseToward(currentAmount, getTargetValue(), dt)) Apply();
}

void GUI_Engine_Display::Apply() {
    if (engine::Sprite* s = sprite.get()) {
        s->color = gradient.Evaluate(currentAmount);
        // An amount of 0.5 fills 0.265 of the sprite, and 1 fills 0.5.
        s->SetFillAmount(currentAmount * totalFiller + baseFiller);
    }
    // An amount of 0.5 points to -5 degrees. The turn is applied even without a sprite.
    instruments::SetLocalRotationZ(sceneObject(), baseRotation + totalRotation * currentAmount);
}

float GUI_Engine_Oil_Display::getTargetValue() {
    Engine* e = GaugeEngine();
    // An efficiency of 1 therefore puts the dial at half its travel.
    return e ? e->efficency * 0.5f : 0.0f;
}

float GUI_Engine_PSI_Display::getTargetValue() {
    Engine* e = GaugeEngine();
    return e ? e->getCurrentPSI() : 0.0f;
}
