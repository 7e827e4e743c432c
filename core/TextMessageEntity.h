// A mission message: the localised text a step shows on the message bar, with its timing, face,
// urgency and the on-screen control it highlights.
#pragma once

#include <string>

class TextMessageEntity {
public:
    enum class MessageUrgency { Normal = 0, Moderate = 1, Priority = 2 };

    static inline const std::string DefaultExpression = "co_normal1";

    std::string text;      // the text to show (already localised)
    float duration = 6;    // s on the message bar
    float delay = 0;       // s before it shows, from the step's start message
    std::string expression = DefaultExpression;
    MessageUrgency urgency = MessageUrgency::Normal;
    bool hideAtEnd = true;
    std::string evidenceVerb;        // verb of the control highlight; empty: none
    std::string evidenceTargetName;  // the control to highlight (a key of the level's controls)
};
