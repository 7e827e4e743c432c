// Removes its object once a delay has run out and tells whoever listens.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

class TimeDestroyer : public engine::Behaviour {
public:
    float Delay = 0;  // s left before the object is removed
    engine::Event<> Destroyed;

    void FixedUpdate() override;

private:
    bool removed_ = false;
};
