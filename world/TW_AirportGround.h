// Sets an airport container down on the terrain: its runway surface just above the highest
// ground under it, so wheels roll on the runway, not on the relief.
#pragma once

#include "engine/Behaviour.h"

class TW_AirportGround : public engine::Behaviour {
public:
    float Clearance = 0.2f;  // m above the highest ground sample
    float HalfLength = 1000; // m along the runway from the container's centre
    float Heading = 0;       // runway heading, degrees

    void Start() override;
    // Samples the ground (layer 15) along the runway, skipping the airport's own colliders;
    // false where no ground lies below (the container stays where it is).
    bool SetDown();
};
