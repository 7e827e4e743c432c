// The stall warning: shown exactly while the vehicle's stall flag is set.
#pragma once

#include "engine/Behaviour.h"

class GUIStall : public engine::Behaviour {
public:
    GUIStall();
    void OnEnable() override;
    void OnDisable() override;
    void updateGUI();
};
