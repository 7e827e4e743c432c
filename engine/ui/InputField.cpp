// Text field editing from the input facade's typed text and keys.
#include "engine/ui/InputField.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Edits a single line of text while focused and mirrors it in a label. Click and selection
// messages change the focus, and Update feeds typed text and backspace through SetValue, the one
// place that changes value_. Show then writes the value, caret or placeholder to the label.
void InputField::Awake() {
    Control::Awake();
    if (!label) label = sceneObject().GetComponent<Label>();
    if (Label* l = label.get()) l->SetMarkup(false);  // typed brackets stay brackets
    AnswerMessage("OnClick", [this](const MessageArg&) {
        if (usable()) SetFocused(true);
    });
    AnswerMessage("OnSelect", [this](const MessageArg& a) {
        if (UiEvent* e = UiEvent::From(a); e && !e->state) SetFocused(false);
    });
    Show();
}

void InputField::SetValue(std::string v) {
    // Control characters never enter the field; over-long text is cut at a character boundary.
    std::string clean;
    size_t count = 0;
    for (size_t i = 0; i < v.size();) {
        size_t from = i;
        // NextCodePoint moves i past the character, so the bytes from `from` to i are copied
        // unchanged.
        char32_t cp = NextCodePoint(v, i);
        if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) continue;
        // The limit counts characters, not bytes: two 2-byte letters use up a maxLength of 2.
        if (maxLength > 0 && count >= static_cast<size_t>(maxLength)) break;
        clean.append(v, from, i - from);
        ++count;
    }
    // Typing past the limit ends here, without an onChange.
    if (clean == value_) return;
    value_ = std::move(clean);
    Show();
    onChange.Invoke(value_);
}

void InputField::SetFocused(bool on) {
    if (on == focused_) return;
    focused_ = on;
    blink_ = 0;
    // Update compares this frame with the current one before it accepts a return.
    focusFrame_ = sceneObject().scene().runtime().frameCount();
    Show();
}

void InputField::Update() {
    if (!focused_) return;
    if (!usable()) return SetFocused(false);
    blink_ += sceneObject().scene().runtime().unscaledDeltaTime();
    const std::string& typed = Input::inputString();
    if (!typed.empty()) SetValue(value_ + typed);
    if (Input::GetKeyDown("backspace") && !value_.empty()) {
        // Steps back over UTF-8 continuation bytes: for C3 A9 it moves from A9 to C3, and both go.
        size_t i = value_.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(value_[i]) & 0xC0) == 0x80) --i;
        SetValue(value_.substr(0, i));
    }
    // The return that focused the field (through the selection) does not also submit it.
    if (Input::GetKeyDown("return") && focusFrame_ != sceneObject().scene().runtime().frameCount()) {
        // Focus ends before the handlers run, so a handler may focus the field again.
        SetFocused(false);
        onSubmit.Invoke(value_);
        return;
    }
    Show();
}

void InputField::Show() {
    Label* l = label.get();
    if (!l) return;
    // The caret shows for half a second and hides for the next: blink_ = 0.7 gives 1, which is
    // odd. It is added to the label's text only, never to value_.
    bool caret = focused_ && static_cast<int>(blink_ * 2) % 2 == 0;
    if (value_.empty() && !focused_) l->SetText(placeholder);
    else l->SetText(value_ + (caret ? "|" : ""));
}

}  // namespace engine
