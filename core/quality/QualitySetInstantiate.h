// Adds a named resource as a child of its object on its first frame when the graphics tier is
// above a threshold.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class QualitySetInstantiate : public engine::Behaviour {
public:
    int InstantiateIfQualityGlobalLevelAbove = 2;
    std::string ResourceName;

    void Start() override;
};
