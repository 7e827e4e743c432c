// The gear switch with brake lever: faces, spring-back and highlight.
#include "cockpit/controls/SingleControlManager_Slider_And_Switch.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

using engine::Color;

// Finds the child widgets once. SetChecked can call this before Awake does, and a second pass
// would hide a highlight in progress and could record a shifted arrow as its original position.
void SingleControlManager_Slider_And_Switch::RevealWidgets() {
    if (revealed_) return;
    revealed_ = true;
    if (engine::SceneObject* s = sceneObject().FindInDescendants("Slider")) {
        slider.Reset(s->GetComponent<engine::Slider>());
        sliderWidget.Reset(s->GetComponent<engine::Widget>());
    }
    backgroundWidget.Reset(Child("Background"));
    thumbWidget.Reset(Child("Thumb"));
    checkmarkWidget.Reset(Child("Checkmark"));
    brakeEvidenceWidget.Reset(Child("brakeEvidence"));
    gearEvidenceWidget.Reset(Child("gearEvidence"));
    // Read before any highlight moves the arrow, because setEvidence offsets from this point and
    // hideEvidenceVerb returns to it.
    if (brakeEvidenceWidget) brakeEvidenceOriginalPosition = brakeEvidenceWidget->position;
    Show(brakeEvidenceWidget.get(), false);
    Show(gearEvidenceWidget.get(), false);
}

// The start state goes through SetChecked rather than OnSwitchClick, so it sends no "OnSwitch".
void SingleControlManager_Slider_And_Switch::Awake() {
    RevealWidgets();
    SetChecked(startChecked);
    AnswerMessage("OnClick", [this](const engine::MessageArg&) { OnSwitchClick(); });
    SingleControlManager::Awake();
}

// Exactly one face is shown for each state, and the hit area follows it so that the hidden face
// takes no taps. Sends no message, so a receiver of "OnSwitch" can call it to put the switch back
// without a loop.
void SingleControlManager_Slider_And_Switch::SetChecked(bool value) {
    RevealWidgets();
    if (backgroundWidget) {
        backgroundWidget->SetEnabled(!value);
        backgroundWidget->hitArea = !value;
    }
    if (checkmarkWidget) {
        checkmarkWidget->SetEnabled(value);
        checkmarkWidget->hitArea = value;
    }
    _checked = value;
}

void SingleControlManager_Slider_And_Switch::OnSwitchClick() {
    // The state flips before the message goes out, so a receiver that reads Checked() sees the new
    // value.
    SetChecked(!_checked);
    sceneObject().SendMessage("OnSwitch");
}

void SingleControlManager_Slider_And_Switch::setIsControlEnabled(bool enabled) {
    SingleControlManager::setIsControlEnabled(enabled);
    // Enabling gives the hit area back only to the face that matches _checked; disabling clears it
    // on both.
    if (backgroundWidget) backgroundWidget->hitArea = enabled && !_checked;
    if (checkmarkWidget) checkmarkWidget->hitArea = enabled && _checked;
}

void SingleControlManager_Slider_And_Switch::setAlpha(float a) {
    const Color c(1, 1, 1, a);
    for (auto* w : {backgroundWidget.get(), sliderWidget.get(), thumbWidget.get(), checkmarkWidget.get()}) Tint(w, c);
}

void SingleControlManager_Slider_And_Switch::Update() {
    if (Paused()) return;
    ShowStateStep();
    engine::Slider* s = slider.get();
    // Covers a share of the remaining gap each frame: at ReturnVelocity 10 and 0.02 s frames, a
    // lever let go at 1 with release at 0 goes to 0.8, then 0.64.
    if (AutoReturn && s && !isCurrentlyPressed && s->value() != ReleasePosition)
        s->SetValue(engine::Lerp(s->value(), ReleasePosition, engine::Time::deltaTime() * ReturnVelocity));
}

void SingleControlManager_Slider_And_Switch::showEvidenceVerb(const std::string& verb) {
    // Clears the tint that an earlier verb's pulse may have left on the parts.
    for (auto* w : {backgroundWidget.get(), sliderWidget.get(), checkmarkWidget.get(), thumbWidget.get()})
        Tint(w, engine::Colors::white);
    Show(gearEvidenceWidget.get(), verb == "gear");
    Show(brakeEvidenceWidget.get(), verb == "brakedown");
}

// "gear" fades its arrow, "brakedown" fades and moves its arrow while the handle pulses, and
// "brake" pulses the handle alone. Other verbs change nothing.
void SingleControlManager_Slider_And_Switch::setEvidence(float e, const std::string& verb) {
    if (verb == "gear") {
        if (gearEvidenceWidget) gearEvidenceWidget->color = Color(1, 1, 1, e);
    } else if (verb == "brakedown") {
        if (engine::Widget* arrow = brakeEvidenceWidget.get()) {
            arrow->color = Color(1, 1, 1, e);
            // Always measured from the recorded position, so repeated calls do not add up: with
            // the default 30, e = 0.5 puts the arrow 15 below it in y.
            arrow->position = brakeEvidenceOriginalPosition - engine::Vec2(0, evidenceArrowMoveAmount * e);
        }
        Tint(thumbWidget.get(), Pulse(e));
    } else if (verb == "brake") {
        Tint(thumbWidget.get(), Pulse(e));
    }
}

void SingleControlManager_Slider_And_Switch::hideEvidenceVerb(const std::string& /*verb*/) {
    Show(gearEvidenceWidget.get(), false);
    Show(brakeEvidenceWidget.get(), false);
    // Without this the arrow would stay where the last setEvidence call left it.
    if (brakeEvidenceWidget) brakeEvidenceWidget->position = brakeEvidenceOriginalPosition;
}
