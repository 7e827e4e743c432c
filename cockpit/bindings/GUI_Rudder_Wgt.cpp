// The rudder pedal binding.
#include "cockpit/bindings/GUI_Rudder_Wgt.h"

#include "cockpit/bindings/BindingSupport.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvent.h"

// A press sets the pedal's own value to full, the finger's pressure then refines it, and a release
// returns it to 0. Update adds the left and right values and eases the hub's rudder towards the
// sum, unless a rudder key is held, which takes precedence.
void GUI_Rudder_Wgt::Awake() {
    AnswerMessage("OnPress", [this](const engine::MessageArg& a) {
        if (engine::UiEvent* e = engine::UiEvent::From(a)) {
            OnPress(e->state, e->fingerId);
            e->forward = true;
        }
    });
}

void GUI_Rudder_Wgt::OnPress(bool val, int fingerId) {
    if (!val) {
        currentTouchID = -1;
        own() = 0;
        return;
    }
    currentTouchID = fingerId;
    // Full deflection stands until a touch with this finger's id is found; without one,
    // RefreshFromTouch leaves it unchanged.
    own() = isLeft ? -1.0f : 1.0f;
    RefreshFromTouch();
}

// The pressure of the pedal's finger, when the device still reports that touch.
void GUI_Rudder_Wgt::RefreshFromTouch() {
    if (currentTouchID == -1 && own() == 0) return;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == currentTouchID) {
            // A pressure of 0.4 gives -0.4 on the left pedal and 0.4 on the right.
            own() = isLeft ? -t.pressure : t.pressure;
            return;
        }
}

void GUI_Rudder_Wgt::Update() {
    if (binding::Paused()) return;
    float a;
    if (engine::Input::GetButton("Rudder Left")) {
        a = -1;
    } else if (engine::Input::GetButton("Rudder Right")) {
        a = 1;
    } else {
        RefreshFromTouch();
        // Both pedals at full pressure cancel out: 1 + -1 = 0.
        a = targetValueRight + targetValueLeft;
    }
    // Both pedals get here each frame; the shared rudder moves once.
    const long frame = engine::Time::frameCount();
    // The test comes after RefreshFromTouch, so the pedal that runs second still updates its own
    // value, which then counts in the next frame's step.
    if (frame == lastStepFrame_) return;
    lastStepFrame_ = frame;
    if (InputManager* hub = binding::Hub())
        hub->Rudder = engine::Lerp(hub->Rudder, a, engine::Time::deltaTime() * rudderSpeed);
}
