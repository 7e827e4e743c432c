// The on-screen control layouts of the jets: "Controls/aircraft/Controls0" (Easy: throttle, gear,
// flaps and radar) and "Controls/aircraft/Controls1" (Sim: adds the airbrake, the nozzle lever and
// the vertical-flight switch), the helicopters' "Controls/helicopter/Controls0" and "Controls1"
// (the collective on the throttle lever, the radar and the hidden action button), and the ships'
// "Controls/ship/Controls0" and "Controls1" (the throttle lever from full astern to full ahead,
// and the radar), drawn from the control atlas.
#pragma once

namespace engine {
class SceneObject;
}

class ControlLayouts {
public:
    ControlLayouts() = delete;
    static void Register();
    static void BuildEasy(engine::SceneObject& root);
    static void BuildSim(engine::SceneObject& root);
    static void BuildHelicopter(engine::SceneObject& root);
    static void BuildShip(engine::SceneObject& root);
};
