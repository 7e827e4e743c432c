// The orbit camera of the camera group after a game over: it waits 1 s, moves ahead of and above
// the vehicle (closer after a win, wider for the ships) and circles it, looking at it, never
// below the ground or the sea.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class RotateAR2 : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 1;      // s
    static constexpr float kTurnRate = 30;       // degrees per second
    static constexpr float kFloorMargin = 5;     // m above what the upward ray meets

    float timeleft = kStartDelay;
    bool started = false;

    // Up and forward offsets from the vehicle: by the game state and whether it is one of the ships.
    static engine::Vec2 Offsets(bool won, bool ship);
    // The lowest height the rig may take at x, z: the ground there, or the sea, plus the margin.
    static float Floor(float x, float z);

    void OnEnable() override;
    void LateUpdate() override;
};
