// The cockpit control panel of the level scene: the head-up and radar panels the level shows and
// hides, and the action or mooring button.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class ControlPanelManager : public engine::Behaviour {
public:
    // May be absent: callers test it.
    static engine::Ref<ControlPanelManager> instance;

    engine::Ref<engine::SceneObject> HUD, HUDLevels, HUDNumbers, Radar, Dock;

    // Sets instance; panels the template left unset are taken from the children of those names.
    void Awake() override;
    // Shows or hides one panel when it exists.
    static void Show(const engine::Ref<engine::SceneObject>& panel, bool on);
};
