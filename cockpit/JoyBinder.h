// Moves on-screen levers from controller axes; an axis that rests where it started does nothing
// until it is moved, so a lever keeps its own position until the controller is touched.
#pragma once

#include <vector>

#include "cockpit/JoyMapping.h"
#include "engine/Behaviour.h"

class JoyBinder : public engine::Behaviour {
public:
    std::vector<JoyMapping> JoyMappings;

    void Start() override;
    void Update() override;
    // The game's default map for a jet layout: right trigger throttle, left trigger airbrake,
    // right stick rudder, the rudder keys as a keyboard rudder axis.
    static std::vector<JoyMapping> DefaultMappings(engine::SceneObject& layout);
};
