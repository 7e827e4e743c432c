// The message bar's typing, time bar, sound and expiry, on the real-time clock.
#include "cockpit/GUIMessage.h"

#include <algorithm>
#include <cmath>

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace {

// Byte length of the first `chars` UTF-8 characters of s, so typing never splits a character.
size_t PrefixBytes(const std::string& s, size_t chars) {
    size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --chars;
    }
    return i;
}

size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

engine::AudioSource* GUIMessage::TypingSound() const { return sceneObject().GetComponent<engine::AudioSource>(); }

void GUIMessage::Begin(const std::string& text, float dur, float del) {
    lastTime = engine::Time::unscaledTime();
    timeElapsed = timeDisplayed = 0;
    delay = del;
    duration = dur;
    Label.clear();
    Show(Background, false);
    Show(Bar, false);
    BarWidth = kFullBarWidth;
    sceneObject().SetActive(true);
    // Word wrap into the label's bounds belongs to the label widget that draws the text.
    messageText = text;
}

void GUIMessage::DisplayMessage(const std::string& text, float dur) {
    Begin(text, dur > 0 ? dur : kEndlessDuration, 0);
}

void GUIMessage::DisplayMessage(const std::string& text, float dur, float del) {
    Begin(text, dur > 0 ? dur + del : kEndlessDuration, del);
}

void GUIMessage::Stop() {
    Label.clear();
    if (engine::AudioSource* sound = TypingSound(); sound && sound->isPlaying()) sound->Stop();
    sceneObject().SetActive(false);
}

bool GUIMessage::isShowing() const { return sceneObject().activeInHierarchy() && timeElapsed >= delay; }

bool GUIMessage::isProcessingAMessage() const { return sceneObject().activeInHierarchy(); }

void GUIMessage::Update() {
    const double now = engine::Time::unscaledTime();
    const float frame = static_cast<float>(now - lastTime);
    timeElapsed += frame;
    lastTime = now;
    if (timeElapsed < delay) return;
    if (timeDisplayed >= duration) {
        Stop();
        return;
    }
    Show(Background, true);
    Show(Bar, true);
    const float shown = timeElapsed - delay;
    if (duration < kEndlessDuration && duration > delay) {
        float left = 1 - shown / (duration - delay);
        BarWidth = std::max(kMinBarWidth, static_cast<int>(std::floor(left * kFullBarWidth)));
    }
    engine::AudioSource* sound = TypingSound();
    const size_t length = CharacterCount(messageText);
    const size_t typed = static_cast<size_t>(std::floor(shown * CharsPerSecond));
    size_t visible;
    if (typed < length) {
        visible = typed;
        if (sound) {
            // Typing is silent while the game is paused; the clicks start again on resume.
            if (Master::Paused())
                sound->Stop();
            else if (!sound->isPlaying())
                sound->Play();
        }
    } else {
        visible = length;
        timeDisplayed += frame;
        if (sound && sound->isPlaying()) sound->Stop();
    }
    if (visible > 0) Label = messageText.substr(0, PrefixBytes(messageText, visible));
}
