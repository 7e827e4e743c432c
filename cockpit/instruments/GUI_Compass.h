// A compass card turned to the heading every frame.
#pragma once

#include "engine/Behaviour.h"

class GUI_Compass : public engine::Behaviour {
public:
    void Update() override;
};
