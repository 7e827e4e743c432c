// The 3-D cockpit's readouts on the instrument panel's two screens: altitude and speed on the
// left, the navigation target's identifier and distance on the right, as text meshes.
#pragma once

namespace engine {
class SceneObject;
}

class CockpitInstruments {
public:
    CockpitInstruments() = delete;
    // Adds the readouts to the cockpit's part "Panel"; a cockpit without one gets none.
    static void Build(engine::SceneObject& cockpit);
};
