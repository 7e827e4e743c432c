// The fading picture.
#include "cockpit/controls/SingleControlManager_Sprite.h"

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

// Fades by setting the widget to white at the given alpha, and only when the widget's object is
// itself named "Background".
void SingleControlManager_Sprite::setAlpha(float a) {
    if (engine::Widget* w = backgroundWidget.get(); w && w->sceneObject().name() == "Background")
        w->color = engine::Color(1, 1, 1, a);
}
