// The aircraft carrier as the player's ship: the shared water model with the carrier's bridge
// viewpoints.
#pragma once

#include "vehicles/AircraftShip.h"

class Aircraft_BRAMEL : public AircraftShip {
protected:
    const char* LogName() const override { return "Aircraft_Bramel"; }
    engine::Vec3 ViewPoint(int view) const override {
        return view == 2 ? engine::Vec3(0, 27.1f, 120) : engine::Vec3(11.2f, 27.1f, 27.7f);
    }
};
