// Removes or simplifies its object on its first frame when the graphics tier is below a
// threshold (or, for a threshold of 0 or below, above its magnitude).
#pragma once

#include "engine/Behaviour.h"
#include "engine/render/Material.h"

class QualitySetDestroy : public engine::Behaviour {
public:
    enum class QualitySetDisableMode { ActiveFalse = 0, MeshRender = 1, Destroy = 2, Material = 3 };

    int DestroyIfQualityGlobalLevelUnder = 2;
    QualitySetDisableMode disableMode = QualitySetDisableMode::ActiveFalse;
    engine::MaterialPtr lowerMaterial;

    void Start() override;
    // Whether an object with that threshold acts at that tier.
    static bool Acts(int globalLevel, int threshold);
};
