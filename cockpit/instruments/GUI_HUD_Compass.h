// The head-up heading tape: 20 units per degree.
#pragma once

#include "engine/Behaviour.h"

class GUI_HUD_Compass : public engine::Behaviour {
public:
    static float TapeOffset(float heading);
    void Update() override;
};
