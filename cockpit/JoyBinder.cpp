// The controller axes' per-frame step.
#include "cockpit/JoyBinder.h"

#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"

// Turns controller axes into slider values and a rudder command. Start finds each mapping's slider
// and records the resting value of its axis, and Update then acts on a mapping only once its
// reading differs from that. JoyMappings must be filled before Start, because Update does not look
// sliders up again.
void JoyBinder::Start() {
    for (JoyMapping& m : JoyMappings) {
        if (m.target) m.SceneSlider.Reset(m.target->GetComponentInChildren<engine::Slider>(true));
        m.started = false;
        // A keyboard axis is taken to rest at 0 without reading it, so a key already held at the
        // first Update counts as movement.
        m.lastValue = m.IsKeyboard ? 0.0f : engine::Input::GetAxis(m.AxisName) * (m.Invert ? -1.0f : 1.0f);
    }
}

void JoyBinder::Update() {
    // The rudder keys as a keyboard axis: left wins.
    engine::Input::SetAxis("Keyboard Rudder", engine::Input::GetKey(InputKeys::KeyRudderLeft())    ? -1.0f
                                              : engine::Input::GetKey(InputKeys::KeyRudderRight()) ? 1.0f
                                                                                                   : 0.0f);
    // Also while paused: the levers' bindings pass positions on only while playing.
    for (JoyMapping& m : JoyMappings) {
        const float v = engine::Input::GetAxis(m.AxisName) * (m.Invert ? -1.0f : 1.0f);
        // Once started, a mapping goes on to the switch even when its reading is steady, so a
        // moved controller lever is written again each frame.
        if (v != m.lastValue)
            m.started = true;
        else if (!m.started)
            continue;
        // Maps -1..1 to 0..1: -1 gives 0, 0 gives 0.5 and 1 gives 1.
        const float a = (v + 1) / 2;
        engine::Slider* s = m.SceneSlider.get();
        switch (m.MapType) {
            case JoyMappingType::Brake:
                // With Invert, a trigger resting at -1 gives v = 1 and a = 1, so the brake is 0;
                // fully pulled, it is 1.
                if (!m.IsKeyboard && s) s->SetValue(1 - a);
                break;
            case JoyMappingType::Throttle:
                if (s && (!m.IsKeyboard || v != 0)) s->SetValue(a);
                break;
            case JoyMappingType::Flap:
                if (!m.IsKeyboard && s) s->SetValue(a);
                break;
            case JoyMappingType::Rudder:
                // Keys at 0 write nothing, so they cannot overwrite the stick's value; a started
                // stick at 0 does write, which centres the rudder.
                if (InputManager* hub = InputManager::ActiveInputManager.get(); hub && (!m.IsKeyboard || v != 0)) hub->Rudder = v;
                break;
            case JoyMappingType::MultiThrootle: break;
        }
        m.lastValue = v;
    }
}

std::vector<JoyMapping> JoyBinder::DefaultMappings(engine::SceneObject& layout) {
    auto map = [&layout](const char* axis, JoyMappingType type, const char* control, bool keyboard, bool invert) {
        JoyMapping m;
        m.AxisName = axis;
        m.MapType = type;
        m.IsKeyboard = keyboard;
        m.Invert = invert;
        if (control) m.target.Reset(layout.FindInDescendants(control));
        return m;
    };
    return {
        map("Right Trigger", JoyMappingType::Throttle, "Throttle", false, false),
        map("Left Trigger", JoyMappingType::Brake, "Brake", false, true),
        map("Right Horizontal", JoyMappingType::Rudder, nullptr, false, false),
        map("Keyboard Rudder", JoyMappingType::Rudder, nullptr, true, false),
    };
}
