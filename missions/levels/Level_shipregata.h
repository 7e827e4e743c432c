// The boat regatta: laps through the buoy gates of the course around the dock area, the best
// lap kept in Score; the first 300 s are the run-up to the start line. Endless.
#pragma once

#include <vector>

#include "core/Level_Simulator.h"

class GateShip;

class Level_shipregata : public Level_Simulator {
public:
    static constexpr float kRunUp = 300;  // s before the start, on the level clock

    std::vector<engine::Ref<GateShip>> gates;  // in course order; the first is the start line
    engine::Ref<GateShip> nextGate;

    Level_shipregata();
    void Awake() override;
    // A gate was passed: only the next one counts; crossing the start line ends a lap.
    void GatePass(GateShip* gate);
};
