// The head-up bank pointer, held at its stops 45 degrees either side.
#pragma once

#include "engine/Behaviour.h"

class GUI_HUD_Bank : public engine::Behaviour {
public:
    // The pointer's turn for a raw bank angle (0..360).
    static float PointerAngle(float roll);
    void Update() override;
};
