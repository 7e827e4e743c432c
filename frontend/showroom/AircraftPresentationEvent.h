// The base of a showroom feature's animation: a part that moves while its feature is open and
// returns when it is closed.
#pragma once

#include "engine/Behaviour.h"

class AircraftPresentationEvent : public engine::Behaviour {
public:
    static constexpr float kPlayDelay = 2;  // s of game time between the feature opening and its animation

    bool isPlaying = false;

    AircraftPresentationEvent();

    virtual void Play();
    // Also drops a play that is still waiting, so a feature closed early never moves afterwards.
    virtual void Stop();
    // Enables the component and plays it after the delay.
    void PlayDelayed();
};
