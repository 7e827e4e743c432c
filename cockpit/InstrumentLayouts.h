// The flight instruments of the control panel's groups, drawn from the instruments atlas:
// "HUDNumbers" (the readout bar at the top), "HUDLevels" (the speed and altitude tapes),
// "HUD" (pitch ladder, bank, heading tape, flight-path marker, load overlay) and "Radar" (the
// scope); and the target marker template "Aircrafts/Shared/TargetMark".
#pragma once

namespace engine {
class SceneObject;
}

class InstrumentLayouts {
public:
    InstrumentLayouts() = delete;
    static constexpr const char* kAtlas = "ui/instruments";

    static void Register();
    // Fills the panel's groups of those names (made when missing).
    static void BuildPanel(engine::SceneObject& controlPanel);
    static void BuildNumbers(engine::SceneObject& group);
    static void BuildLevels(engine::SceneObject& group);
    static void BuildHUD(engine::SceneObject& group);
    static void BuildRadar(engine::SceneObject& group);
    static void BuildTargetMark(engine::SceneObject& root);
    // The markers' parent: a widget over the whole screen, origin at its centre.
    static void BuildTargetMarks(engine::SceneObject& root);
};
