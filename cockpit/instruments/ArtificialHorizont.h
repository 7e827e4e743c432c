// The horizon disc of the 3-D cockpit: stays level and turns only with the heading.
#pragma once

#include "engine/Behaviour.h"

class ArtificialHorizont : public engine::Behaviour {
public:
    void FixedUpdate() override;
};
