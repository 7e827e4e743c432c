// Gives its object's renderer the material of the quality tier's material level.
#pragma once

#include "engine/Behaviour.h"
#include "engine/render/Material.h"

class QualityMaterials : public engine::Behaviour {
public:
    engine::MaterialPtr materialQuality0, materialQuality1;  // low tier; medium and full tiers
    void Awake() override;
};
