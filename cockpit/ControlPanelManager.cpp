// The control panel's registration and its panels.
#include "cockpit/ControlPanelManager.h"

#include "cockpit/InputManager.h"
#include "engine/SceneObject.h"

// Finds the level scene's panels and passes button clicks on to the active input manager. Awake
// publishes this object as the shared instance and fills in the panels. Clicks do nothing while no
// input manager is active.
engine::Ref<ControlPanelManager> ControlPanelManager::instance;

void ControlPanelManager::Awake() {
    instance.Reset(this);
    auto take = [this](engine::Ref<engine::SceneObject>& panel, const char* name) {
        // A panel already set is kept; the name search only fills an empty reference.
        if (!panel) panel.Reset(sceneObject().FindInDescendants(name));
    };
    take(HUD, "HUD");
    take(HUDLevels, "HUDLevels");
    take(HUDNumbers, "HUDNumbers");
    take(Radar, "Radar");
    take(Dock, "Dock");
}

void ControlPanelManager::Show(const engine::Ref<engine::SceneObject>& panel, bool on) {
    // Panels not found stay empty and are skipped here.
    if (panel) panel->SetActive(on);
}

void ControlPanelManager::RadarClick() {
    if (InputManager* hub = InputManager::ActiveInputManager.get()) hub->NextRadarTarget();
}

void ControlPanelManager::DockClick() {
    if (InputManager* hub = InputManager::ActiveInputManager.get()) hub->SetDock();
}

void ControlPanelManager::BambiBucketClick() {
    if (InputManager* hub = InputManager::ActiveInputManager.get()) hub->SetAction();
}
