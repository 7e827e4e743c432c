// The control panel's registration and its panels.
#include "cockpit/ControlPanelManager.h"

#include "engine/SceneObject.h"

engine::Ref<ControlPanelManager> ControlPanelManager::instance;

void ControlPanelManager::Awake() {
    instance.Reset(this);
    auto take = [this](engine::Ref<engine::SceneObject>& panel, const char* name) {
        if (!panel) panel.Reset(sceneObject().FindInDescendants(name));
    };
    take(HUD, "HUD");
    take(HUDLevels, "HUDLevels");
    take(HUDNumbers, "HUDNumbers");
    take(Radar, "Radar");
    take(Dock, "Dock");
}

void ControlPanelManager::Show(const engine::Ref<engine::SceneObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}
