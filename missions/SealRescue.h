// A person in the water to rescue: once rescued, counted by the current rescue step.
#pragma once

#include "engine/Behaviour.h"

class SealRescue : public engine::Behaviour {
public:
    // Counts this person once, when the current step is a rescue step.
    void Rescue();
    bool rescued() const { return rescued_; }

private:
    bool rescued_ = false;
};
