// Instantiating a template at the object's pose, under the object, by graphics tier.
#include "core/quality/QualitySetInstantiate.h"

#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

void QualitySetInstantiate::Start() {
    if (QualitySet::GlobalLevel() <= InstantiateIfQualityGlobalLevelAbove || ResourceName.empty()) return;
    engine::Transform& t = transform();
    if (!engine::Runtime::Current().Instantiate(ResourceName, t.position(), t.rotation(), &t))
        engine::Log::Error("Error on QualitySetInstantiate: ResourceName=" + ResourceName +
                           " Error= no template of that name");
}
