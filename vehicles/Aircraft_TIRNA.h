// The destroyer: the shared water model with the destroyer's bridge viewpoints.
#pragma once

#include "vehicles/AircraftShip.h"

class Aircraft_TIRNA : public AircraftShip {
protected:
    const char* LogName() const override { return "Aircraft_Tirna"; }
    engine::Vec3 ViewPoint(int view) const override {
        return view == 2 ? engine::Vec3(0, 15, 90) : engine::Vec3(0, 15, 31);
    }
};
