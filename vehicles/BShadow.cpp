// Another object's projected shadow, drawn like the vehicle's with one texture and a deeper fade
// when the sun is low.
#include "vehicles/BShadow.h"

#include <cmath>

#include "core/Level.h"
#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "vehicles/Aircraft.h"
#include "vehicles/CharacterShadow.h"

using engine::Vec3;

// Draws a target's silhouette into a texture and projects it from above the scene's receivers.
// Start builds one child object that carries both the camera and the projector, so aiming this
// object's transform moves the two together. LateUpdate aims every frame in range but redraws the
// silhouette only when the view of the target has changed, the refresh interval has run out or a
// redraw was asked for. The fade from the aiming step goes to both the material and the projector.
BShadow::BShadow() = default;
// Defined here, where RenderTexture is a complete type, because the unique_ptr member must be able
// to delete it.
BShadow::~BShadow() = default;

engine::Material& BShadow::projectorMaterial() {
    // Made on first use, so a caller may set up the material before Start has run.
    if (!material_) {
        material_ = std::make_shared<engine::Material>();
        material_->name = "ObjectShadow";
        material_->shader = kProjectorShader;
    }
    return *material_;
}

void BShadow::Start() {
    if (!target) {
        engine::Log::Warning("No target assigned! Disabling BShadow script");
        SetEnabled(false);
        return;
    }
    // The texture never gets smaller than 4 texels a side, whatever the quality tier returns.
    const int size = std::max(4, CharacterShadow::TierSize(textureSize, QualitySet::GlobalLevel()));
    shadowmapHD = std::make_unique<engine::RenderTexture>(size, size, 0);
    shadowmapHD->name = "ObjectShadow_" + target->name();
    engine::SceneObject& c = sceneObject().CreateChild("ChildCamProjector");
    child.Reset(&c);
    auto& cam = c.AddComponent<engine::Camera>();
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.backgroundColor = engine::Color{1, 1, 1, 0};
    cam.replacementShader = ShaderRef;
    // The camera sees one layer only: layer 22 gives the mask 1 << 22. The target's meshes must be
    // on it to appear in the silhouette.
    cam.cullingMask = 1u << targetLayer;
    cam.orthographic = true;
    cam.orthographicSize = Size;
    cam.farClipPlane = castingDistance;
    cam.renderOnDemand = true;
    cam.targetTexture = shadowmapHD.get();
    childCamera.Reset(&cam);
    auto& p = c.AddComponent<engine::Projector>();
    p.orthographicSize = Size;
    p.nearClipPlane = 1;
    p.farClipPlane = castingDistance;
    // Leaves out the target's own layer too, so the object does not receive its own shadow.
    p.ignoreLayers = ignorelayers | (1u << targetLayer);
    p.texture = shadowmapHD.get();
    projectorMaterial().SetTexture("_FalloffTex", FallOff);
    projectorMaterial().SetTexture("_ShadowTex", shadowmapHD->name);
    proj.Reset(&p);
    c.SetActive(false);
    c.SetActive(true);
    // Stays off until LateUpdate has aimed it and drawn a first silhouette.
    p.SetEnabled(false);
}

void BShadow::LateUpdate() {
    if (!target || !proj) return;
    Level* level = Level::ActiveLevel.get();
    const Aircraft* vehicle = level ? level->ActiveAircraft.get() : nullptr;
    // Without an active vehicle there is no distance test and the shadow stays on.
    if (vehicle && engine::Distance(vehicle->transform().position(), target->transform().position()) > disableDistance) {
        currentState = ShadowState::Disable;
        proj->SetEnabled(false);
        return;
    }
    const float fade = CharacterShadow::Aim(sceneObject().transform(), *target, offset, distance, 0.8f);
    // The silhouette depends on how the target is turned relative to the camera, so the difference
    // of the two attitudes is what gets compared.
    const Vec3 angle = sceneObject().transform().eulerAngles() - target->transform().eulerAngles();
    const Vec3 d = angle - lastAngle;
    const long frame = engine::Time::frameCount();
    // Changes of 0.05, 0.04 and 0.03 degrees add up to 0.12 and cause a redraw. With an interval
    // of 10, an unchanged view is redrawn 11 frames after the last one.
    if (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) > 0.1f ||
        frame - lastFrame > CharacterShadow::RefreshInterval(refreshEveryFrame, QualitySet::GlobalLevel()) || needRender) {
        lastFrame = frame;
        lastAngle = angle;
        needRender = false;
        childCamera->Render();
        ++renders_;
    }
    projectorMaterial().SetFloat("_Fade", fade);
    proj->strength = CharacterShadow::kDarkness * fade;
    proj->SetEnabled(true);
}
