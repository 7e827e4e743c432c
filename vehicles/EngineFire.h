// The fire of a burning engine: its flames stream back faster as the vehicle speeds up.
#pragma once

#include "engine/Behaviour.h"

class EngineFire : public engine::Behaviour {
public:
    // The particles' start speed from the shared telemetry's airspeed: knots / 10.
    void Update() override;
};
