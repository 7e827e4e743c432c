// The generic switch.
#include "cockpit/controls/SingleControlManager_Switch.h"

#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widget.h"

// Keeps _checked and the two faces in step through SetChecked, to which Toggle adds the sound and
// the "OnSwitch" message. Taps and drag ends both arrive at the virtual OnSwitchClick, so an
// interlock placed there by a subclass covers both gestures. Awake must find the widgets and set
// the start state before it begins answering them.
void SingleControlManager_Switch::RevealWidget() {
    backgroundWidget.Reset(Child("Background"));
    checkmarkWidget.Reset(Child("Checkmark"));
}

void SingleControlManager_Switch::Awake() {
    RevealWidget();
    // A subclass that clears applyStartChecked_ keeps whatever state was set before Awake.
    if (applyStartChecked_) SetChecked(startChecked);
    AnswerMessage("OnClick", [this](const engine::MessageArg&) { OnSwitchClick(); });
    AnswerMessage("OnDragEnd", [this](const engine::MessageArg&) { OnDragEnd(); });
    SingleControlManager::Awake();
}

void SingleControlManager_Switch::SetChecked(bool value) {
    // Allows a call before Awake; the lookup is virtual, so a subclass's extra widgets are found
    // too.
    if (!backgroundWidget && !checkmarkWidget) RevealWidget();
    if (backgroundWidget) backgroundWidget->SetEnabled(!value);
    if (checkmarkWidget) checkmarkWidget->SetEnabled(value);
    _checked = value;
}

void SingleControlManager_Switch::Toggle() {
    // Flipped before the message, so a receiver reads the new state and can undo it with
    // SetChecked, which sends nothing.
    SetChecked(!_checked);
    PlayOwnClip();
    sceneObject().SendMessage("OnSwitch");
}

void SingleControlManager_Switch::OnSwitchClick() { Toggle(); }

void SingleControlManager_Switch::PlayOwnClip() {
    if (auto* audio = sceneObject().GetComponent<engine::AudioSource>()) audio->Play();
}

void SingleControlManager_Switch::setAlpha(float a) {
    Tint(backgroundWidget.get(), engine::Color(1, 1, 1, a));
    Tint(checkmarkWidget.get(), engine::Color(1, 1, 1, a));
}

void SingleControlManager_Switch::setEvidence(float e, const std::string& verb) {
    Tint(backgroundWidget.get(), Pulse(e));
    Tint(checkmarkWidget.get(), Pulse(e));
    SingleControlManager::setEvidence(e, verb);
}
