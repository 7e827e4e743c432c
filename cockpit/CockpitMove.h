// The canopy inside the cockpit: it opens and closes at 15° a second with its sound, stands still
// while the game is paused, and disables itself once it gets there.
#pragma once

#include "engine/Behaviour.h"

class CockpitMove : public engine::Behaviour {
public:
    static constexpr float kOpenAngle = 30;  // degrees
    static constexpr float kTurnRate = 15;   // degrees per second
    static constexpr float kSnap = 1;        // degrees from the end where it settles

    float xtarget = 0;  // 30 open, 0 closed

    // Turns toward open or closed with the canopy sound.
    void Open();
    void Close();
    // Open or closed at once, silently.
    void SetOpen();
    void SetClose();
    // The canopy's angle now, degrees (-180..180).
    float Angle() const;

    void Update() override;

private:
    void Move(float target);
    void SetAngle(float degrees);
};
