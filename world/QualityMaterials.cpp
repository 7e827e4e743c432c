// The cheaper material on the low tier, the richer one from the medium tier up.
#include "world/QualityMaterials.h"

#include "core/quality/QualitySet.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

void QualityMaterials::Awake() {
    auto* r = sceneObject().GetComponent<engine::MeshRenderer>();
    if (!r) return;
    const int level = QualitySet::MaterialsLevel();
    if (level == 1 && materialQuality1) r->SetSharedMaterial(materialQuality1);
    else if (level == 0 && materialQuality0) r->SetSharedMaterial(materialQuality0);
}
