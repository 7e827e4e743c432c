// A spot kept at a fixed offset from an airport's scene object (a helicopter pad beside the
// runway): it follows the airport once its tile has loaded, floating origin included.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class AirportSpot : public engine::Behaviour {
public:
    std::string airport;       // the airport object's name (its ident)
    engine::Vec3 offset{0};    // in the airport object's axes, m

    void Update() override;
    // Moves to the spot now; false while the airport object is not in the scene.
    bool Follow();
};
