// Forwarding the toolkit's notifications by name.
#include "cockpit/EventForward.h"

#include "engine/SceneObject.h"

// Relays its object's notifications to the target object under configurable names. The enum value
// indexes the names, switches and forwarded names alike, so their order must match.
const std::array<const char*, EventForward::kCount> EventForward::kNames{
    "OnHover", "OnPress", "OnClick", "OnDoubleClick", "OnSelect", "OnDrag", "OnDrop", "OnInput", "OnSubmit", "OnScroll"};

EventForward::EventForward() {
    for (int i = 0; i < kCount; ++i) {
        const auto n = static_cast<Notification>(i);
        forwardName[i] = kNames[i];
        // Every notification is answered from construction; Pass tests switch and target on
        // delivery, so both can be set or changed later.
        AnswerMessage(kNames[i], [this, n](const engine::MessageArg& arg) { Pass(n, arg); });
    }
}

void EventForward::Forward(Notification n, const std::string& name) {
    forward[n] = true;
    forwardName[n] = name.empty() ? kNames[n] : name;
}

void EventForward::Pass(Notification n, const engine::MessageArg& arg) {
    engine::SceneObject* to = target.get();
    if (!forward[n] || !to) return;
    // A target that answers none of it is no error.
    to->SendMessage(forwardName[n], CarriesArgument(n) ? arg : engine::MessageArg{});
}
