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

// Moves the selection by following neighbour links from the current control. The "OnKey" handler
// set up in Awake passes the key through OnKey to SelectNextControl and marks the event used only
// when that returns true. Both walks keep a set of visited controls, starting with bk itself, so
// circular links can't loop forever.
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
// An active object without a Button counts as selectable; a Button must also be usable.
bool Selectable(SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    Button* b = o.GetComponent<Button>();
    return !b || b->usable();
}
}  // namespace

bool UIButtonKeysE::SelectNextControl(UIButtonKeysE& bk, const std::string& key) {
    UiSystem& ui = bk.sceneObject().scene().runtime().System<UiSystem>();
    if (key == "tab") {
        // The first neighbour in a fixed order; like the arrows it passes over hidden controls
        // (which it could not leave again by keys) and stops at one already visited.
        static constexpr const char* kForward[] = {"right", "down", "up", "left"};
        static constexpr const char* kBackward[] = {"left", "up", "down", "right"};
        const bool back = Input::GetKey("left shift") || Input::GetKey("right shift");
        const char* const* order = back ? kBackward : kForward;
        std::set<SceneObject*> visited{&bk.sceneObject()};
        UiKeyNavigation* from = &bk;
        while (from) {
            Ref<SceneObject> next;
            for (int i = 0; i < 4 && !next; ++i) next = from->Link(order[i]);
            // No neighbour at all returns false, leaving the key unused; reaching a visited
            // control returns true, so the key is consumed with the selection unchanged.
            if (!next || !visited.insert(next.get()).second) return next != nullptr;
            if (Selectable(*next)) {
                ui.Select(next.get());
                return true;
            }
            // A skipped control without navigation links ends the walk.
            from = next->GetComponent<UiKeyNavigation>();
        }
        return true;
    }
    if (key != "up" && key != "down" && key != "left" && key != "right") return false;
    Ref<SceneObject> next = bk.Link(key);
    // The message is sent only when bk has no link that way, not when the linked controls are all
    // unusable.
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
        // Continues in the same direction: if B is disabled in A, B, C, the walk from A selects C.
        auto* nav = next->GetComponent<UiKeyNavigation>();
        next = nav ? nav->Link(key) : Ref<SceneObject>();
    }
    return true;  // nothing usable that way: the selection stays
}
