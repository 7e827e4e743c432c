// The gear switch's interlock, speed warning and highlight.
#include "cockpit/controls/SingleControlManager_SwitchGear.h"

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace {
// True while the gear travels in either direction.
bool GearMoving(const InputManager& hub) {
    return hub.StatoLandingGear == eGearState::TODOWN || hub.StatoLandingGear == eGearState::TOUP;
}
int Mode() { return Master::ControlMode(); }
}  // namespace

// May run twice, from an early SetChecked and again from Awake; each run leaves both evidence
// widgets hidden.
void SingleControlManager_SwitchGear::RevealWidget() {
    SingleControlManager_Switch::RevealWidget();
    gearEvidenceWidget.Reset(Child("gearEvidence"));
    speedEvidenceWidget.Reset(Child("speedEvidence"));
    Show(gearEvidenceWidget.get(), false);
    Show(speedEvidenceWidget.get(), false);
}

// Lets a click through to Toggle only in flight with the gear at rest. Modes 0 and 1 drop a
// refused click silently; the other modes add the speed limit and answer a refusal with the sound
// and, if present, the warning.
void SingleControlManager_SwitchGear::OnSwitchClick() {
    if (ControlsDisabled()) return;
    if (!speedEvidenceWidget) speedEvidenceWidget.Reset(Child("speedEvidence"));  // a part added after the switch
    InputManager* hub = InputManager::ActiveInputManager.get();
    // Without an active hub the switch counts as in flight with the gear at rest, so it still
    // works.
    const bool inFlight = !hub || hub->StatoAereo == eAereoState::INVOLO;
    const bool moving = hub && GearMoving(*hub);
    const int mode = Mode();
    if (mode == 0 || mode == 1) {  // Easy, with or without a level: no speed interlock
        if (!inFlight || moving) return;
        Toggle();
        return;
    }
    StateManager* telemetry = StateManager::ActiveStateManager.get();
    // Missing telemetry reads as 0 m/s, so the speed limit cannot refuse the click.
    const float speed = telemetry ? telemetry->Speed : 0.0f;
    engine::Log::Info("SwitchGear: speed " + std::to_string(speed) + " m/s");
    // The limit binds only an unchecked switch: at 200 m/s it refuses to turn on, yet a checked
    // one may still turn off. Exactly 180 is refused. The warning appears for each of the three
    // refusals, not just for speed.
    if (!inFlight || moving || (speed >= kMaxGearDownSpeed && !Checked())) {
        if (speedEvidenceWidget) {
            Show(speedEvidenceWidget.get(), true);
            timeleft = 2;
        }
        PlayOwnClip();
        return;
    }
    Toggle();
}

void SingleControlManager_SwitchGear::Update() {
    SingleControlManager::Update();
    engine::Widget* warning = speedEvidenceWidget.get();
    // The countdown runs only while the warning is showing.
    if (!warning || !warning->sceneObject().activeSelf()) return;
    // Tested before the subtraction, so the warning goes on the frame after timeleft drops below
    // zero.
    if (timeleft < 0) Show(warning, false);
    timeleft -= engine::Time::deltaTime();
}

void SingleControlManager_SwitchGear::showEvidenceVerb(const std::string& verb) {
    if (!gearEvidenceWidget) gearEvidenceWidget.Reset(Child("gearEvidence"));
    Show(gearEvidenceWidget.get(), verb == "gear");
}

// For "gear" the arrow pulses and the faces are held white, clearing an earlier pulse; with any
// other verb the faces pulse themselves.
void SingleControlManager_SwitchGear::setEvidence(float e, const std::string& verb) {
    if (verb == "gear") {
        Tint(gearEvidenceWidget.get(), Pulse(e));
        Tint(backgroundWidget.get(), engine::Colors::white);
        Tint(checkmarkWidget.get(), engine::Colors::white);
    } else {
        Tint(backgroundWidget.get(), Pulse(e));
        Tint(checkmarkWidget.get(), Pulse(e));
    }
}

void SingleControlManager_SwitchGear::hideEvidenceVerb(const std::string& /*verb*/) {
    Show(gearEvidenceWidget.get(), false);
}
