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
    static constexpr float kRadius = 20;  // of the ring's opening, m
    static constexpr int kSegments = 16;  // straight pieces drawn around the ring
    // The vehicles' fuselage trigger, a child of the vehicle's root, that gates and frames answer.
    static constexpr const char* kFuseCollider = "FuseCollider";

    void OnTriggerEnter(engine::Collider& other) override;
    // The vehicle went through this gate: passes the current gate step when this is its target.
    void Passed(engine::SceneObject& vehicle);

    // The gate template: a standing ring facing along z, centred kRadius above the object, and a
    // thin trigger filling its opening.
    static void RegisterTemplate();
};
