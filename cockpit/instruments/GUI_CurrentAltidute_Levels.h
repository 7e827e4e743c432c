// The scrolling altitude strip: slides 50 units per 2,000 ft, smoothed.
#pragma once

#include "engine/Behaviour.h"

class GUI_CurrentAltidute_Levels : public engine::Behaviour {
public:
    float value = 0;  // strip position, in 2,000 ft

    void Update() override;
};
