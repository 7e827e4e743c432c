// Keeps the blob under the vehicle, turned with its heading and narrowed as it banks, and makes
// the high-detail shadow where the tier allows it.
#include "vehicles/ShadowFollow.h"

#include <cmath>

#include "core/Level.h"
#include "core/quality/QualitySet.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Projector.h"
#include "vehicles/Aircraft.h"
#include "vehicles/CharacterShadow.h"

using engine::Vec3;

engine::SceneObject* ShadowFollow::Vehicle() {
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return &a->sceneObject();
    Aircraft* a = engine::Runtime::Current().FindObjectOfType<Aircraft>();
    return a ? &a->sceneObject() : nullptr;
}

void ShadowFollow::Awake() {
    projector.Reset(sceneObject().GetComponent<engine::Projector>());
    if (QualitySet::BlobShadowLevel() != 0) {
        engine::SceneObject* go = engine::Runtime::Current().Instantiate(CharacterShadow::kTemplate);
        CharacterShadow* hd = go ? go->GetComponent<CharacterShadow>() : nullptr;
        if (!hd) return;
        hd->target.Reset(Vehicle());
        hd->Size = BlobShadowHDSize;
        hd->distance = BlobShadowHDDistance;
        hd->offset = BlobShadowHDOffset;
        hdShadow.Reset(hd);
        if (Level* level = Level::ActiveLevel.get()) level->BlobShadowHD.Reset(hd);
        return;
    }
    if (hasLowShadow && projector) projector->SetEnabled(true);
}

void ShadowFollow::Start() { shadowTarget.Reset(Vehicle()); }

void ShadowFollow::Update() {
    if (!shadowTarget) return;
    engine::Transform& t = sceneObject().transform();
    const engine::Transform& v = shadowTarget->transform();
    // The offset goes along this object's axes of the previous frame.
    t.SetPosition(v.position() + t.forward() * Offset.z + t.up() * Offset.y + t.right() * Offset.x);
    const Vec3 e = v.eulerAngles();
    t.SetEulerAngles(Vec3(90, e.y, 0));
    if (projector) projector->aspectRatio = std::fabs(std::cos(e.z * engine::kDeg2Rad));
}
