// A timed message line: types its text on real time with a looping typing sound (silent while
// the game is paused) and hides itself when its time is up.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

class MenuMessage : public engine::Behaviour {
public:
    static constexpr float kForever = 2000;  // s: a duration of 0 or less

    engine::Ref<engine::Label> Label;
    float CharsPerSecond = 40;
    std::string messageText;
    float timeElapsed = 0, delay = 0, duration = 0;
    double lastTime = 0;

    void DisplayMessage(const std::string& text, float duration);
    void DisplayMessage(const std::string& text, float duration, float delay);
    void Update() override;
};
