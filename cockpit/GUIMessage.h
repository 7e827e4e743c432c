// The message bar: types a text out at a fixed rate with a clicking sound, over a background,
// with a time bar that shrinks, and hides when its time is over. Runs on real time, so messages
// type out and expire while the game is paused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
class Label;
class SceneObject;
}  // namespace engine

class GUIMessage : public engine::Behaviour {
public:
    static constexpr float kEndlessDuration = 2000;  // what a duration of 0 or less means: up until Stop
    static constexpr int kFullBarWidth = 450;        // pixels
    static constexpr int kMinBarWidth = 2;           // the sprite's smallest width

    std::string Label;                            // what the label shows now
    engine::Ref<engine::Label> LabelWidget;       // optional; shows Label and sets the wrap width
    engine::Ref<engine::SceneObject> Background;  // optional; shown from the first character on
    engine::Ref<engine::SceneObject> Bar;         // optional time bar
    int BarWidth = kFullBarWidth;
    float CharsPerSecond = 40;

    std::string messageText;  // the text being shown
    float timeElapsed = 0;    // real s since the message was started
    float timeDisplayed = 0;  // real s since the whole text became visible
    float delay = 0;          // s before anything shows
    float duration = 0;       // s the whole text stays visible (the delayed form includes the delay)
    double lastTime = 0;      // real-time clock at the previous update

    void DisplayMessage(const std::string& messageText, float duration);
    void DisplayMessage(const std::string& messageText, float duration, float delay);
    // Empties the label and hides the bar at once.
    void Stop();
    // Active and past its delay.
    bool isShowing() const;
    // Active, delay or not.
    bool isProcessingAMessage() const;

    void Update() override;

    // The first n shown characters of a marked-up text: whole markup tags only, never half of
    // one, and never half of a UTF-8 character.
    static std::string TypedPrefix(const std::string& text, size_t n);
    // The characters a marked-up text shows.
    static size_t ShownLength(const std::string& text);

protected:
    bool wrapText_ = true;  // wrap into the label's width when a message starts

private:
    void Begin(const std::string& text, float dur, float del);
    void SetLabel(std::string text);
    void SizeBar();
    engine::AudioSource* TypingSound() const;
    size_t shownLength_ = 0;  // characters messageText shows, counted once per message
};
