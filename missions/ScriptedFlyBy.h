// The scripted fly-by jets of mission intros: a HAR or an F35 flown by the script pilot, with a
// smoke trail, a replay record and the sequencer that carries its flight script.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

class ScriptedFlyBy {
public:
    static constexpr std::string_view kTemplateHAR = "Cinematics/FlyBy/HAR";
    static constexpr std::string_view kTemplateF35 = "Cinematics/FlyBy/F35";
    static constexpr std::string_view kScript = "sequences/flyby";  // the flight script resource
    static constexpr float kMass = 9000;  // kg

    static void RegisterTemplates();
    // A fly-by jet under a sequence object (its manager then plays the jet's script with the rest
    // of the sequence), named "FlyBy" so the camera lines can follow it.
    static engine::SceneObject* AddToSequence(engine::SceneObject& sequence, std::string_view templateName,
                                              const engine::Vec3& position, float heading);
};
