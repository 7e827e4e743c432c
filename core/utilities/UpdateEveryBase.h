// Base of behaviours with periodic work: "UpdateEvery" runs at once when enabled, then every
// updateEvery seconds of scaled time, until disabled.
#pragma once

#include "engine/Behaviour.h"

class UpdateEveryBase : public engine::Behaviour {
public:
    UpdateEveryBase();

    // Seconds between calls; a subclass or template sets it before the behaviour is enabled.
    float updateEvery = 0.2f;

    // Subclasses that override these call the base, or the periodic call does not start or stop.
    void OnEnable() override;
    void OnDisable() override;
    // The periodic work; empty here.
    virtual void UpdateEvery() {}
};
