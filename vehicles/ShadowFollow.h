// The vehicle's shadow object: a blob projected straight down on the lowest shadow setting, or
// the high-detail silhouette shadow from the medium tier up.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Projector;
class SceneObject;
}  // namespace engine
class CharacterShadow;

class ShadowFollow : public engine::Behaviour {
public:
    engine::Vec3 Offset{0};
    bool hasLowShadow = true;
    float BlobShadowHDSize = 10;
    float BlobShadowHDDistance = 50;
    engine::Vec3 BlobShadowHDOffset{0};
    engine::Ref<engine::Projector> projector;
    engine::Ref<engine::SceneObject> shadowTarget;
    // The high-detail shadow this object made (also the level's BlobShadowHD).
    engine::Ref<CharacterShadow> hdShadow;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The vehicle the shadow belongs to: the level's, or the scene's only one outside a level.
    static engine::SceneObject* Vehicle();
};
