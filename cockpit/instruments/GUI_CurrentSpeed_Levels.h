// The scrolling speed strip: slides 100 units per 100 kt, smoothed.
#pragma once

#include "engine/Behaviour.h"

class GUI_CurrentSpeed_Levels : public engine::Behaviour {
public:
    float value = 0;  // strip position, in 100 kt

    void Update() override;
};
