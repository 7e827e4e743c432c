// The message bar's timing and typing.
#include "cockpit/GUIMessage.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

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

}  // namespace

void GUIMessage::DisplayMessage(const std::string& text, float dur) { DisplayMessage(text, dur, 0); }

void GUIMessage::DisplayMessage(const std::string& text, float dur, float del) {
    messageText = text;
    duration = dur > 0 ? dur : kEndlessDuration;
    delay = del;
    elapsed = 0;
    Label.clear();
    sceneObject().SetActive(true);
}

bool GUIMessage::isShowing() const { return sceneObject().activeInHierarchy() && elapsed >= delay; }

void GUIMessage::Stop() {
    Label.clear();
    messageText.clear();
    sceneObject().SetActive(false);
}

void GUIMessage::Update() {
    elapsed += engine::Time::unscaledDeltaTime();
    if (elapsed >= duration + delay) {
        Stop();
        return;
    }
    if (elapsed < delay) return;
    double typed = std::floor((elapsed - delay) * TypeRate);
    Label = messageText.substr(0, PrefixBytes(messageText, static_cast<size_t>(typed)));
}
