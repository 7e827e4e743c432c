// The control base: its widget and the UI system it talks to.
#include "engine/ui/Control.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine {

Widget& Control::widget() const {
    if (Widget* w = sceneObject().GetComponent<Widget>()) return *w;
    return sceneObject().AddComponent<Widget>();
}

void Control::Awake() { widget().hitArea = true; }

UiSystem& Control::ui() const { return sceneObject().scene().runtime().System<UiSystem>(); }

}  // namespace engine
