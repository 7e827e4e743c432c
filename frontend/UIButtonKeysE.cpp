// Walking the neighbour links.
#include "frontend/UIButtonKeysE.h"

#include <set>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

void UIButtonKeysE::Awake() {
    AnswerMessage("OnKey", [this](const MessageArg& arg) {
        UiEvent* e = UiEvent::From(arg);
        if (e && OnKey(e->key)) e->used = true;
    });
}

bool UIButtonKeysE::OnKey(const std::string& key) {
    return isActiveAndEnabled() && SelectNextControl(*this, key);
}

namespace {
bool Selectable(SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    Button* b = o.GetComponent<Button>();
    return !b || b->usable();
}
}  // namespace

bool UIButtonKeysE::SelectNextControl(UIButtonKeysE& bk, const std::string& key) {
    UiSystem& ui = bk.sceneObject().scene().runtime().System<UiSystem>();
    if (key == "tab") {
        const bool back = Input::GetKey("left shift") || Input::GetKey("right shift");
        for (const char* dir : back ? std::initializer_list<const char*>{"left", "up", "down", "right"}
                                    : std::initializer_list<const char*>{"right", "down", "up", "left"})
            if (Ref<SceneObject> next = bk.Link(dir)) {
                ui.Select(next.get());
                return true;
            }
        return false;
    }
    if (key != "up" && key != "down" && key != "left" && key != "right") return false;
    Ref<SceneObject> next = bk.Link(key);
    if (!next) {
        if (SceneObject* target = bk.MessageOnKey.get()) {
            target->SendMessage(bk.MessageName, MessageArg(key));
            return true;
        }
        return false;
    }
    std::set<SceneObject*> visited{&bk.sceneObject()};
    while (next && visited.insert(next.get()).second) {
        if (Selectable(*next)) {
            ui.Select(next.get());
            return true;
        }
        auto* nav = next->GetComponent<UiKeyNavigation>();
        next = nav ? nav->Link(key) : Ref<SceneObject>();
    }
    return true;  // nothing usable that way: the selection stays
}
