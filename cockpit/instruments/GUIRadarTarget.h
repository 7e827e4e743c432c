// A radar blip of the navigation target at its bearing and range, shown while in range.
#pragma once

#include "engine/Behaviour.h"

class GUIRadarTarget : public engine::Behaviour {
public:
    float Factor = 50000;  // m per unit of the scope
    float Limit = 0.06f;   // m: the blip shows closer than this

    void FixedUpdate() override;
};
