// The message bar's plain twin for intro screens: the same typing, timing and sound on real
// time, without background, time bar or word wrap.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

class GUIMessageIntro : public engine::Behaviour {
public:
    static constexpr float kEndlessDuration = 2000;

    std::string Label;                       // what the label shows now
    engine::Ref<engine::Label> LabelWidget;  // optional; shows Label
    float CharsPerSecond = 40;
    std::string messageText;
    float timeElapsed = 0;
    float timeDisplayed = 0;
    float delay = 0;
    float duration = 0;
    double lastTime = 0;

    void DisplayMessage(const std::string& messageText, float duration);
    void DisplayMessage(const std::string& messageText, float duration, float delay);
    void Stop();
    void Update() override;

private:
    void Begin(const std::string& text, float dur, float del);
    void SetLabel(std::string text);
    engine::AudioSource* TypingSound() const;
    size_t shownLength_ = 0;
};
