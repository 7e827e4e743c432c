// A second projection of the vehicle's current silhouette texture.
#include "vehicles/CShadow.h"

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "vehicles/Aircraft.h"
#include "vehicles/BShadow.h"
#include "vehicles/CharacterShadow.h"

// Reuses the silhouette that the vehicle's own shadow has already drawn, so it needs a projector
// but no camera. Start builds the projector switched off, and LateUpdate decides each frame
// whether it shows. It shows only while the vehicle's shadow is active with a texture and the
// target is within range of the vehicle.
CShadow::CShadow() = default;
CShadow::~CShadow() = default;

engine::Material& CShadow::projectorMaterial() {
    if (!material_) {
        material_ = std::make_shared<engine::Material>();
        material_->name = "SecondShadow";
        material_->shader = BShadow::kProjectorShader;
    }
    return *material_;
}

void CShadow::Start() {
    if (!target) {
        engine::Log::Warning("No target assigned! Disabling CShadow script");
        SetEnabled(false);
        return;
    }
    engine::SceneObject& c = sceneObject().CreateChild("ChildProjector");
    child.Reset(&c);
    auto& p = c.AddComponent<engine::Projector>();
    p.orthographicSize = Size;
    p.nearClipPlane = 1;
    p.farClipPlane = castingDistance;
    p.ignoreLayers = ignorelayers;
    projectorMaterial().SetTexture("_FalloffTex", FallOff);
    proj.Reset(&p);
    c.SetActive(false);
    c.SetActive(true);
    // No texture is assigned yet; LateUpdate supplies one before it switches the projector on.
    p.SetEnabled(false);
}

void CShadow::LateUpdate() {
    if (!target || !proj) return;
    Level* level = Level::ActiveLevel.get();
    CharacterShadow* hd = level ? level->BlobShadowHD.get() : nullptr;
    // Only while the vehicle's own shadow shows (not too high, not on the low tier).
    if (!hd || !hd->proj || !hd->proj->isActiveAndEnabled() || !hd->currentTexture()) {
        proj->SetEnabled(false);
        return;
    }
    // The level cannot be null here, since hd was reached through it.
    const Aircraft* vehicle = level->ActiveAircraft.get();
    if (vehicle && engine::Distance(vehicle->transform().position(), target->transform().position()) > disableDistance) {
        proj->SetEnabled(false);
        return;
    }
    // Fetched anew each frame, so the projection follows when the vehicle's shadow changes to
    // another texture.
    engine::RenderTexture* texture = hd->currentTexture();
    proj->texture = texture;
    projectorMaterial().SetTexture("_ShadowTex", texture->name);
    // Moves this object, and with it the child projector, to aim at the target; the returned fade
    // then weakens both material and projector.
    const float fade = CharacterShadow::Aim(sceneObject().transform(), *target, offset, distance, 0.8f);
    projectorMaterial().SetFloat("_Fade", fade);
    proj->strength = CharacterShadow::kDarkness * fade;
    proj->SetEnabled(true);
}
