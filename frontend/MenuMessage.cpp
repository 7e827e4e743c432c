// Typing and hiding the message line.
#include "frontend/MenuMessage.h"

#include <algorithm>
#include <cmath>

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "frontend/UILabelWriter.h"

// DisplayMessage stores the text and times and activates the object; Update then adds up real
// time, waits out the delay, types the text and finally clears the label and deactivates the
// object. A new message restarts the clock, however far the old one had got.
void MenuMessage::DisplayMessage(const std::string& text, float d) { DisplayMessage(text, d, 0); }

void MenuMessage::DisplayMessage(const std::string& text, float d, float wait) {
    sceneObject().SetActive(true);
    lastTime = engine::Time::realtimeSinceStartup();
    messageText = text;
    timeElapsed = 0;
    delay = wait;
    // timeElapsed counts from the call, so the wait is added: d = 3 with wait = 1 ends at 4 s.
    duration = d > 0 ? d + wait : kForever;
    if (engine::Label* l = Label.get()) l->SetText("");
}

void MenuMessage::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    timeElapsed += static_cast<float>(now - lastTime);
    lastTime = now;
    if (timeElapsed < delay) return;
    engine::Label* l = Label.get();
    if (timeElapsed >= duration) {
        if (l) l->SetText("");
        sceneObject().SetActive(false);
        return;
    }
    const size_t length = UILabelWriter::Length(messageText);
    // At 40 characters a second, 0.5 s after the delay gives n = 20.
    size_t n = static_cast<size_t>(std::floor((timeElapsed - delay) * CharsPerSecond));
    auto* sound = sceneObject().GetComponent<engine::AudioSource>();
    if (n < length) {
        if (sound) {
            if (Master::Paused() && sound->isPlaying()) sound->Stop();
            else if (!Master::Paused() && !sound->isPlaying()) sound->Play();
        }
    } else {
        if (sound && sound->isPlaying()) sound->Stop();
        n = length;
    }
    if (l && n > 0) l->SetText(UILabelWriter::Typed(messageText, static_cast<float>(n) / std::max<size_t>(1, length)));
}
