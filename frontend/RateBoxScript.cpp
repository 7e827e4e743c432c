// The rating prompt and its analytics.
#include "frontend/RateBoxScript.h"

#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Label.h"
#include "frontend/TAnalytics.h"

using engine::Localization;

// Fills in the dialog's texts when it wakes and hands the player's answer to a single callback.
// RevloHandler puts its Report function into that callback, where the answer becomes two analytics
// events.
void RateBoxScript::Awake() {
    auto set = [](const engine::Ref<engine::Label>& l, const std::string& text) {
        if (engine::Label* label = l.get()) label->SetText(text);
    };
    set(Title, engine::Format(Localization::Get("rate_popup_title"), kProduct));
    set(Message, engine::Format(Localization::Get("rate_popup_message"), kProduct));
    set(RateCaption, Localization::Get("rate_popup_rate_button"));
    set(PostponeCaption, Localization::Get("rate_popup_postpone_button"));
    set(RejectCaption, Localization::Get("rate_popup_reject_button"));
}

void RateBoxScript::Choose(Answer a) {
    // The callback is optional and runs while the dialog is still active; the dialog hides either
    // way.
    if (onAnswer) onAnswer(a);
    sceneObject().SetActive(false);
}

void RevloHandler::Awake() {
    // onAnswer holds one function, so this replaces a callback set earlier.
    if (auto* box = sceneObject().GetComponent<RateBoxScript>()) box->onAnswer = Report;
}

void RevloHandler::Report(RateBoxScript::Answer a) {
    using R = TAnalytics::Events::Rate;
    // The prompt event is sent along with the answer, not when the dialog appears, so a dialog
    // left unanswered reports neither.
    TAnalytics::DesignEvents(R::EVENT_NAME, R::PROMPT);
    TAnalytics::DesignEvents(R::EVENT_NAME, a == RateBoxScript::Answer::Rate       ? R::ATTEMPT_TO_RATE
                                            : a == RateBoxScript::Answer::Reject ? R::DECLINED_TO_RATE
                                                                                 : R::WANT_REMINDER_TO_RATE);
}
