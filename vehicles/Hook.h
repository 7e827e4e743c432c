// The tail hook's trigger: meeting an arresting wire on the deck, it hands the vehicle to it.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Collider;
}

class Hook : public engine::Behaviour {
public:
    static constexpr float kMaxCatchSpeed = 130;  // m/s: faster, the hook skips the wire

    void OnTriggerEnter(engine::Collider& other) override;
};
