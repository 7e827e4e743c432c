// Marks an object the player identifies at night through the night-vision view.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class IdentificationTarget : public engine::Behaviour {
public:
    std::string ID;           // shown once the target is identified
    bool Identified = false;  // filmed long enough
};
