// The intro message's typing and expiry, on the real-time clock.
#include "cockpit/GUIMessageIntro.h"

#include <cmath>

#include "cockpit/GUIMessage.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"

// Types a text out on unscaled time and then holds it until its duration is spent. Begin resets
// the clocks and activates the object, Update advances typing, sound and expiry, and Stop empties
// the label and deactivates the object again.
engine::AudioSource* GUIMessageIntro::TypingSound() const { return sceneObject().GetComponent<engine::AudioSource>(); }

void GUIMessageIntro::SetLabel(std::string text) {
    // Updates between two characters yield the same text, so the label is left alone.
    if (text == Label) return;
    Label = std::move(text);
    if (engine::Label* l = LabelWidget.get()) l->SetText(Label);
}

void GUIMessageIntro::Begin(const std::string& text, float dur, float del) {
    // Starting the clock here keeps time before the message out of the first frame's step.
    lastTime = engine::Time::unscaledTime();
    timeElapsed = timeDisplayed = 0;
    delay = del;
    duration = dur;
    SetLabel("");
    sceneObject().SetActive(true);
    messageText = text;
    shownLength_ = GUIMessage::ShownLength(text);
}

void GUIMessageIntro::DisplayMessage(const std::string& text, float dur) {
    Begin(text, dur > 0 ? dur : kEndlessDuration, 0);
}

void GUIMessageIntro::DisplayMessage(const std::string& text, float dur, float del) {
    // The sum is counted from the fully typed text: 5 s with a 2 s delay holds it for 7 s.
    Begin(text, dur > 0 ? dur + del : kEndlessDuration, del);
}

void GUIMessageIntro::Stop() {
    SetLabel("");
    if (engine::AudioSource* sound = TypingSound(); sound && sound->isPlaying()) sound->Stop();
    sceneObject().SetActive(false);
}

void GUIMessageIntro::Update() {
    const double now = engine::Time::unscaledTime();
    const float frame = static_cast<float>(now - lastTime);
    timeElapsed += frame;
    lastTime = now;
    if (timeElapsed < delay) return;
    if (timeDisplayed >= duration) {
        Stop();
        return;
    }
    engine::AudioSource* sound = TypingSound();
    // At 40 characters a second, 0.5 s past the delay gives 20 characters.
    const size_t typed = static_cast<size_t>(std::floor((timeElapsed - delay) * CharsPerSecond));
    size_t visible = shownLength_;
    if (typed < shownLength_) {
        visible = typed;
        if (sound) {
            if (Master::Paused())
                sound->Stop();
            else if (!sound->isPlaying())
                sound->Play();
        }
    } else {
        // Reading time accrues only once typing is done, so a long text does not use up its own
        // duration.
        timeDisplayed += frame;
        if (sound && sound->isPlaying()) sound->Stop();
    }
    if (visible > 0) SetLabel(GUIMessage::TypedPrefix(messageText, visible));
}
