// Hides its object as soon as the object is made: lights kept in a template for the levels that
// switch them on.
#pragma once

#include "engine/Behaviour.h"

class LiteControl : public engine::Behaviour {
public:
    void Awake() override;
};
