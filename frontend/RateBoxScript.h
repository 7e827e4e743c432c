// The rating prompt: a small in-game dialog with the localised title, message and three
// answers; the answer goes to analytics (RevloHandler) as two events.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

class RateBoxScript : public engine::Behaviour {
public:
    enum class Answer { Rate, Postpone, Reject };
    static constexpr const char* kProduct = "Ondavar";

    engine::Ref<engine::Label> Title, Message, RateCaption, PostponeCaption, RejectCaption;
    std::function<void(Answer)> onAnswer;

    void Awake() override;
    // The player's answer; the dialog hides.
    void Choose(Answer a);
};

class RevloHandler : public engine::Behaviour {
public:
    // Listens to the rating prompt on the same object, when there is one.
    void Awake() override;
    static void Report(RateBoxScript::Answer a);
};
