// Toggles and their groups.
#include "engine/ui/Toggle.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiRoot.h"

namespace engine {

// A click message flips the value through SetValue, which updates the check mark, turns off group
// mates under the same UiRoot and then raises onChange.
void Toggle::Awake() {
    Control::Awake();
    AnswerMessage("OnClick", [this](const MessageArg&) {
        if (!usable()) return;
        if (group != 0 && value_ && !optionCanBeNone) return;
        SetValue(!value_);
    });
    Show();
}

void Toggle::SetValue(bool on) {
    if (on == value_) return;
    value_ = on;
    Show();
    if (on && group != 0) {
        UiRoot* mine = sceneObject().GetComponentInParent<UiRoot>();
        // Each mate's call with false skips this branch, so the recursion ends there, and the
        // mates' onChange events come before this toggle's own.
        for (Toggle* t : sceneObject().scene().runtime().FindObjectsOfType<Toggle>(true))
            if (t != this && t->group == group && t->sceneObject().GetComponentInParent<UiRoot>() == mine)
                t->SetValue(false);
    }
    Ref<Toggle> self(this);
    onChange.Invoke(on);
}

void Toggle::Show() {
    if (Widget* c = checkmark.get()) c->alpha = value_ ? 1.0f : 0.0f;
}

}  // namespace engine
