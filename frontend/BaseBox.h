// The base of the choice tiles of the mission pages.
#pragma once

#include "engine/Behaviour.h"

class BaseBox : public engine::Behaviour {
public:
    void OnEnable() override {}
};
