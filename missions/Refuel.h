// The refuelling contact on a tanker's basket: the player's vehicle reaching it starts the
// current refuelling step's lock, a free-flight tanker's, or both.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}

class Refuel : public engine::Behaviour {
public:
    static constexpr float kMaxSpeed = 150;  // m/s: faster, the probe would break off

    void OnTriggerEnter(engine::Collider& other) override;
    // The vehicle reached the basket: nothing unless it is the level's vehicle in flight, slower
    // than kMaxSpeed and not already refuelling, while playing.
    void Contact(engine::SceneObject& vehicle);
};
