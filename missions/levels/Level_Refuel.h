// The air-to-air refuelling exercise: fuel cut at the start, meet the tanker at its waypoint
// `WR`, then fly to the airport, land and fly freely.
#pragma once

#include "core/Level_Simulator.h"

class Level_Refuel : public Level_Simulator {
public:
    static constexpr float kStartFuel = 3300;  // kg left when the exercise begins

    engine::Ref<engine::SceneObject> WR;  // the tanker's waypoint, from the template

    Level_Refuel();
    void Awake() override;
    void StartMission() override;
    // The fuel cut, a second into play.
    void set();
};
