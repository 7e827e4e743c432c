// Button states and click handling.
#include "engine/ui/Button.h"

#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRoot.h"

namespace engine {

// Turns UI messages into a button's look and its click event. Awake registers handlers that record
// the hover and press flags; state ranks disabled over pressed over hover, and Apply writes the
// result to the target widget. Update applies it again, so a change to interactable or the colours
// shows without a message.
void Button::Awake() {
    Control::Awake();
    if (!target) target = &widget();
    AnswerMessage("OnHover", [this](const MessageArg& a) {
        if (UiEvent* e = UiEvent::From(a)) hovered_ = e->state;
        Apply();
    });
    AnswerMessage("OnPress", [this](const MessageArg& a) {
        if (UiEvent* e = UiEvent::From(a)) held_ = e->state;
        Apply();
    });
    AnswerMessage("OnSelect", [this](const MessageArg& a) {
        if (UiEvent* e = UiEvent::From(a)) hovered_ = e->state;
        Apply();
    });
    AnswerMessage("OnClick", [this](const MessageArg&) {
        if (!usable()) return;
        if (UiRoot* root = widget().root()) root->PlaySound(clickSound);
        onClick.Invoke();
    });
    Apply();
}

Button::State Button::state() const {
    if (!usable()) return State::Disabled;
    if (held_) return State::Pressed;
    return hovered_ ? State::Hover : State::Normal;
}

void Button::Update() { Apply(); }

void Button::Apply() {
    Widget* w = target.get();
    if (!w) return;
    State s = state();
    const Color colours[] = {normal, hover, pressed, disabled};
    // The state is the index, so both arrays must keep the enum's order.
    w->selfColor = colours[static_cast<int>(s)];
    if (auto* sprite = dynamic_cast<Sprite*>(w)) {
        const std::string* names[] = {&normalSprite, &hoverSprite, &pressedSprite, &disabledSprite};
        // A state without its own sprite falls back to the normal one.
        const std::string& name = names[static_cast<int>(s)]->empty() ? normalSprite : *names[static_cast<int>(s)];
        if (!name.empty()) sprite->SetSprite(name);
    }
}

}  // namespace engine
