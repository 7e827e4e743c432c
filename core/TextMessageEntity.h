// A mission message: the localised text a step shows on the message bar, with its timing, face,
// urgency and the on-screen control it highlights.
#pragma once

#include <memory>
#include <string>

class TextMessageEntity {
public:
    enum class MessageUrgency { Normal = 0, Moderate = 1, Priority = 2 };
    // The speaker's face; Empty shows none.
    enum class Expression { Normal1 = 0, Normal2 = 1, Warn1 = 2, Warn2 = 3, Relax = 4, Nervous = 5, Empty = 6 };

    static inline const std::string DefaultExpression = "co_normal1";
    // Asks CreateLocalized for the duration that fits the text.
    static constexpr float kComputedDuration = -1;

    std::string text;      // the text to show (already localised)
    float duration = 6;    // s on the message bar
    float delay = 0;       // s before it shows, from the step's start message
    std::string expression = DefaultExpression;
    MessageUrgency urgency = MessageUrgency::Normal;
    bool hideAtEnd = true;
    std::string evidenceVerb;        // verb of the control highlight; empty: none
    std::string evidenceTargetName;  // the control to highlight (a key of the level's controls)

    // The face sprite of an expression ("co_normal1" ... "empty"); out-of-range values get "empty".
    static const std::string& getSpriteNameFromExpression(Expression e);

    // The message of a localisation key. The computed duration is 3 s plus one second for every
    // whole 20 characters of the text; an empty key gives an empty text shown 6 s.
    static std::shared_ptr<TextMessageEntity> CreateLocalized(const std::string& _text, Expression _expression,
                                                              MessageUrgency _urgency, float _delay, float _duration,
                                                              bool _hideAtEnd, const std::string& _targetEvidenceControl,
                                                              const std::string& _evidenceVerb);
    static std::shared_ptr<TextMessageEntity> CreateLocalized(const std::string& _text, float _delay, float _duration);
    static std::shared_ptr<TextMessageEntity> CreateLocalized(const std::string& _text, float _delay, float _duration,
                                                              const std::string& _targetEvidenceControl,
                                                              const std::string& _evidenceVerb);
    static std::shared_ptr<TextMessageEntity> CreateLocalized(const std::string& _text,
                                                              const std::string& _targetEvidenceControl,
                                                              const std::string& _evidenceVerb);
};
