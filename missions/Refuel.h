// The tanker's refuelling contact: the player's vehicle reaching it starts the current
// refuelling step's contact.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}

class Refuel : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    // The vehicle reached the basket: nothing unless it is the level's vehicle in flight during a
    // refuelling step.
    void Contact(engine::SceneObject& vehicle);
};
