// The plain button control.
#include "cockpit/controls/SingleControlManager_Button.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

// Finds the button on the "Background" child and makes it interactable only while the control is
// enabled; without that button just the base class's enabling applies.
void SingleControlManager_Button::RevealWidgets() {
    engine::SceneObject* bg = sceneObject().FindChild("Background");
    backgroundWidget.Reset(bg ? bg->GetComponent<engine::Button>() : nullptr);
}

void SingleControlManager_Button::setIsControlEnabled(bool enabled) {
    SingleControlManager::setIsControlEnabled(enabled);
    if (backgroundWidget) backgroundWidget->interactable = enabled;
}
