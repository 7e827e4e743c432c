// Drop the anti-submarine store on a target: slow (15 m/s at most) and low (50 m at most) at the
// drop, and its splash within Distance of the target; the step ends 2 s after a good splash.
#pragma once

#include "core/LevelStep.h"

class LevelStep_AntiSom : public LevelStep {
public:
    using LevelStep::LevelStep;
    static constexpr float kMaxSpeed = 15;     // m/s at the drop
    static constexpr float kMaxAltitude = 50;  // m at the drop
    bool released = false;  // a good splash
    float speed = 0, altitude = 0;
    float timeleft = 2;

    // Starts the target's marker smoke and arms the helicopter's store.
    void Init() override;
    // The store left the vehicle: its speed and height now are the ones judged.
    void ReleaseAntiSom();
    // The store reached the sea at position. The first failed check ends the level.
    void AntiSomReleased(const engine::Vec3& position);
    void Update() override;
};
