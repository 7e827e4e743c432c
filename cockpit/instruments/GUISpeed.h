// The speed in knots on a label or a cockpit text mesh, twice a second; the label turns red
// below 1.1 times the stall speed while flying.
#pragma once

#include "cockpit/instruments/GUIRefreshRoutine.h"
#include "engine/Color.h"

class AircraftBase;

class GUISpeed : public GUIRefreshRoutine {
public:
    GUISpeed() : GUIRefreshRoutine(0.5f) {}

    engine::Color GreenMaterial{0.3f, 1, 0.4f, 1};
    engine::Color RedMaterial{1, 0.25f, 0.2f, 1};

    // Flying close to the stall: the speed shows red.
    static bool LowSpeed(const AircraftBase& vehicle);

    void OnEnable() override;
    void Refresh() override;
};
