// The player vehicle class the level creates: the flight model's state and operations on top of
// the airframe; every vehicle kind derives from it.
#pragma once

#include "engine/Math.h"
#include "vehicles/AircraftBase.h"

class Aircraft : public AircraftBase {
public:
    engine::Vec3 wind{0};  // wind velocity at altitude, m/s; set by the level

    // Moves the vehicle and its last position together, so the jump gives no speed.
    void SetPosition(const engine::Vec3& Position);
};
