// A race gate: a trigger that tells the current gate step that the player's vehicle passed it.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}

class Gate : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Missions/Gate";
    static constexpr float kWidth = 40, kHeight = 30, kDepth = 4;  // the opening, m

    void OnTriggerEnter(engine::Collider& other) override;
    // The vehicle went through this gate: passes the current gate step when this is its target.
    void Passed(engine::SceneObject& vehicle);

    // The gate template: a trigger box filling a simple ring-shaped frame.
    static void RegisterTemplate();
};
