// The gear switch's binding.
#include "cockpit/bindings/GUI_Gear_Wgt.h"

#include <cmath>

#include "cockpit/bindings/BindingSupport.h"
#include "cockpit/controls/SingleControlManager_SwitchGear.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace {
// Runs a gear change as a timed transit. OnSwitch gives the hub the order and sets the finish
// time; Update blinks the moving light until then and afterwards sets the down light from the
// state the hub reports. Start and OnEnable bring the switch in line with the hub, and the gear
// keys go through the switch's own click method.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void GUI_Gear_Wgt::Awake() {
    control_switch.Reset(sceneObject().GetComponent<SingleControlManager_SwitchGear>());
    // A light assigned beforehand is kept; the search by name only fills an empty reference.
    if (!GearMoving) GearMoving.Reset(sceneObject().FindInDescendants("GearMoving"));
    if (!GearDown) GearDown.Reset(sceneObject().FindInDescendants("GearDown"));
    AnswerMessage("OnSwitch", [this] { OnSwitch(); });
}

void GUI_Gear_Wgt::Start() {
    InputManager* hub = binding::Hub();
    const bool down = hub && hub->StatoLandingGear == eGearState::DOWN;
    if (control_switch) control_switch->SetChecked(down);
    SetActive(GearDown, down);
    SetActive(GearMoving, false);
    started_ = true;
}

void GUI_Gear_Wgt::OnEnable() {
    InputManager* hub = binding::Hub();
    // Until Start has run, the switch is left alone, as Start sets it together with the lights.
    if (!started_ || !hub || !control_switch) return;
    // A gear still on its way down counts as down, so the switch shows where the gear is heading.
    control_switch->SetChecked(hub->StatoLandingGear == eGearState::TODOWN || hub->StatoLandingGear == eGearState::DOWN);
}

void GUI_Gear_Wgt::OnSwitch() {
    isGearMoving = true;
    SetActive(GearDown, false);
    SetActive(GearMoving, true);
    // Switching again during a transit restarts the full time from that moment.
    timeWhenFinishGearChanging = engine::Time::time() + kTransitTime;
    if (control_switch) control_switch->ForceShow = true;
    InputManager* hub = binding::Hub();
    if (!hub) return;
    if (hub->StatoLandingGear != eGearState::UP)
        hub->AnimLandingGearUp();
    else
        hub->AnimLandingGearDown();
}

void GUI_Gear_Wgt::Update() {
    if (binding::Paused()) return;
    if (isGearMoving) {
        const double now = engine::Time::time();
        if (now > timeWhenFinishGearChanging) {
            isGearMoving = false;
            if (control_switch && Level::ActiveLevel) control_switch->ForceShow = false;
            SetActive(GearMoving, false);
            InputManager* hub = binding::Hub();
            // The timer alone does not light it: after raising, or if the hub does not report DOWN
            // at this moment, the light stays off until a later switch.
            SetActive(GearDown, hub && hub->StatoLandingGear == eGearState::DOWN);
        } else if (GearMoving) {
            // The time left, modulo 0.25 s, makes the alpha fall from 1 to 0 and jump back four
            // times a second; 0.125 s before the end of a cycle it is about 0.71. The remainder is
            // taken in double, before the cast, to keep its precision.
            if (auto* w = GearMoving->GetComponent<engine::Widget>())
                w->alpha = std::fabs(std::sin(2 * engine::kPi * static_cast<float>(std::fmod(timeWhenFinishGearChanging - now, 0.25))));
        }
    }
    if ((engine::Input::GetButtonDown("Gear Down") || engine::Input::GetButtonDown("Gear Up")) && control_switch)
        control_switch->OnSwitchClick();
}
