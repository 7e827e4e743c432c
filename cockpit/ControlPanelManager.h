// The cockpit control panel of the level scene: the head-up and radar panels the level shows and
// hides, the action or mooring button, and the clicks of the radar, dock and action buttons.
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
    engine::Ref<engine::SceneObject> ControlsVertical;  // the vertical-flight controls; nothing drives it

    // The clicks of the radar, dock and action buttons.
    static void RadarClick();
    static void DockClick();
    static void BambiBucketClick();

    // Sets instance; panels the template left unset are taken from the children of those names.
    void Awake() override;
    // Shows or hides one panel when it exists.
    static void Show(const engine::Ref<engine::SceneObject>& panel, bool on);
};
