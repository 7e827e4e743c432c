// Key navigation: selectability and the neighbour links by direction name.
#include "engine/ui/UiKeyNavigation.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine {

// Ties an object's key selection to its enabled state: enabling can claim the UiSystem's selection
// and disabling gives it up, while the object's widget and controls decide whether it is usable.
void UiKeyNavigation::OnEnable() {
    if (startsSelected) sceneObject().scene().runtime().System<UiSystem>().Select(&sceneObject());
}

void UiKeyNavigation::OnDisable() {
    UiSystem* ui = sceneObject().scene().runtime().FindSystem<UiSystem>();
    // Clears the selection only while it is still this object, so another object's selection
    // survives.
    if (ui && ui->selected() == &sceneObject()) ui->Select(nullptr);
}

bool UiKeyNavigation::usable() const {
    if (!isActiveAndEnabled() || sceneObject().destroyed()) return false;
    Widget* w = sceneObject().GetComponent<Widget>();
    // treeAlpha includes the fade of the parents, so a widget on a faded-out page cannot be
    // selected.
    if (!w || !w->visible() || w->treeAlpha() <= 0.001f) return false;
    for (Control* c : sceneObject().GetComponents<Control>())
        if (!c->usable()) return false;
    return true;
}

Ref<SceneObject> UiKeyNavigation::Link(std::string_view direction) const {
    if (direction == "up") return selectOnUp;
    if (direction == "down") return selectOnDown;
    if (direction == "left") return selectOnLeft;
    if (direction == "right") return selectOnRight;
    return {};
}

}  // namespace engine
