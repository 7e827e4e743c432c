// Deactivating, hiding, destroying or simplifying an object by graphics tier.
#include "core/quality/QualitySetDestroy.h"

#include <cstdlib>

#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

// Compares the tier with a threshold, and Start applies disableMode to the object when the test
// holds. Threshold 2 acts at tiers 0 and 1; threshold -2 acts at tier 3; threshold 0 acts at every
// tier above 0.
bool QualitySetDestroy::Acts(int globalLevel, int threshold) {
    return (threshold >= 1 && globalLevel < threshold) || (threshold <= 0 && globalLevel > std::abs(threshold));
}

void QualitySetDestroy::Start() {
    if (!Acts(QualitySet::GlobalLevel(), DestroyIfQualityGlobalLevelUnder)) return;
    // May be null: ActiveFalse and Destroy work without a renderer, and the other two modes then
    // change nothing but log a warning.
    engine::Renderer* renderer = sceneObject().GetComponent<engine::Renderer>();
    switch (disableMode) {
        case QualitySetDisableMode::ActiveFalse: sceneObject().SetActive(false); break;
        case QualitySetDisableMode::Destroy: engine::Runtime::Current().Destroy(&sceneObject()); break;
        case QualitySetDisableMode::MeshRender:
            if (renderer) renderer->SetEnabled(false);
            break;
        case QualitySetDisableMode::Material:
            if (renderer) renderer->SetSharedMaterial(lowerMaterial);
            break;
    }
    if (!renderer && (disableMode == QualitySetDisableMode::MeshRender || disableMode == QualitySetDisableMode::Material))
        engine::Log::Warning("QualitySetDestroy: '" + sceneObject().name() + "' has no renderer");
}
