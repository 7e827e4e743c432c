// The message bar's typing, time bar, sound and expiry, on the real-time clock.
#include "cockpit/GUIMessage.h"

#include <algorithm>
#include <cmath>

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

std::string GUIMessage::TypedPrefix(const std::string& text, size_t n) {
    std::vector<engine::StyledChar> chars;
    engine::ParseMarkup(text, true, chars);
    // Cut just before the next shown character: the tags in front of it wait for it.
    return n < chars.size() ? text.substr(0, chars[n].source) : text;
}

size_t GUIMessage::ShownLength(const std::string& text) {
    std::vector<engine::StyledChar> chars;
    engine::ParseMarkup(text, true, chars);
    return chars.size();
}

void GUIMessage::SetLabel(std::string text) {
    if (text == Label) return;
    Label = std::move(text);
    if (engine::Label* l = LabelWidget.get()) l->SetText(Label);
}

void GUIMessage::SizeBar() {
    if (!Bar) return;
    if (auto* w = Bar->GetComponent<engine::Widget>()) w->size.x = static_cast<float>(BarWidth);
}

engine::AudioSource* GUIMessage::TypingSound() const { return sceneObject().GetComponent<engine::AudioSource>(); }

void GUIMessage::Begin(const std::string& text, float dur, float del) {
    lastTime = engine::Time::unscaledTime();
    timeElapsed = timeDisplayed = 0;
    delay = del;
    duration = dur;
    SetLabel("");
    Show(Background, false);
    Show(Bar, false);
    BarWidth = kFullBarWidth;
    SizeBar();
    sceneObject().SetActive(true);
    // Wrapped once at the label's width, so the lines do not re-flow while the text types out;
    // a label never laid out yet wraps by itself when drawn.
    engine::Label* l = LabelWidget.get();
    messageText = wrapText_ && l && l->rect().width() > 0 ? l->WrapText(text) : text;
    shownLength_ = ShownLength(messageText);
}

void GUIMessage::DisplayMessage(const std::string& text, float dur) {
    Begin(text, dur > 0 ? dur : kEndlessDuration, 0);
}

void GUIMessage::DisplayMessage(const std::string& text, float dur, float del) {
    Begin(text, dur > 0 ? dur + del : kEndlessDuration, del);
}

void GUIMessage::Stop() {
    SetLabel("");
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
        SizeBar();
    }
    engine::AudioSource* sound = TypingSound();
    const size_t length = shownLength_;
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
    if (visible > 0) SetLabel(TypedPrefix(messageText, visible));
}
