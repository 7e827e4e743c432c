// The message bar: shows a text, typed out, for a time after an optional delay; runs on real time.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class GUIMessage : public engine::Behaviour {
public:
    static constexpr float kEndlessDuration = 2000;  // what a duration of 0 or less means
    float TypeRate = 40;                             // characters typed per second

    // What the bar's label shows now.
    std::string Label;
    std::string messageText;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;  // real seconds since the bar was (re)started

    void DisplayMessage(const std::string& messageText, float duration);
    // The bar's total time is duration + delay.
    void DisplayMessage(const std::string& messageText, float duration, float delay);
    // Active and past its delay.
    bool isShowing() const;
    // Clears the label and deactivates the bar at once.
    void Stop();

    void Update() override;
};
