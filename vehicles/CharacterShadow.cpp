// The high-detail vehicle shadow: a silhouette redrawn only when the view of the vehicle changes
// or a tier-dependent number of frames have passed, a quarter-size texture when high, nothing
// above 300 m, and a fade when the sun is low.
#include "vehicles/CharacterShadow.h"

#include <cmath>

#include "core/Level.h"
#include "core/quality/QualitySet.h"
#include "core/AircraftItem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sky.h"
#include "vehicles/AircraftBase.h"

using engine::Vec3;

// Casts the vehicle's shadow by drawing its silhouette into a texture and projecting that texture
// along the sun. Start builds the two textures and one child object that carries both camera and
// projector. Each LateUpdate then aims this object, picks the texture by altitude, renders the
// silhouette if it is out of date and sets the strength. The aiming must come before the check for
// a changed view, because that check reads the rotation just set.
CharacterShadow::CharacterShadow() = default;
// Defined here because the header only forward-declares RenderTexture, and the unique_ptr members
// need the complete type to delete it.
CharacterShadow::~CharacterShadow() = default;

engine::Material& CharacterShadow::projectorMaterial() {
    if (!material_) {
        material_ = std::make_shared<engine::Material>();
        material_->name = "VehicleShadow";
        material_->shader = kProjectorShader;
    }
    return *material_;
}

engine::Light* CharacterShadow::SunLight() {
    if (engine::Sky* sky = engine::Sky::current())
        if (engine::Light* l = sky->sunLight.get()) return l;
    for (engine::Light* l : engine::Runtime::Current().FindObjectsOfType<engine::Light>())
        if (l->type == engine::LightType::Directional) return l;
    return nullptr;
}

float CharacterShadow::SunAngle() {
    engine::Light* sun = SunLight();
    return sun ? sun->transform().eulerAngles().x : 90;
}

// With lowSunFade 0.6, a sun at 15° gives 1 - 0.6 * 5 / 10 = 0.7, and 345° gives the same from the
// other side of the horizon. At 10° the slope ends at 1 - 0.6 = 0.4, which meets the constant
// below it; another lowSunFade would make the fade jump there.
float CharacterShadow::SunFade(float a, float lowSunFade) {
    if (a < 10 || a > 350) return 0.4f;
    if (a < 20) return 1 - lowSunFade * (20 - a) / 10;
    if (a > 340) return 1 - lowSunFade * (a - 340) / 10;
    return 1;
}

float CharacterShadow::Aim(engine::Transform& shadow, const engine::SceneObject& target, const Vec3& offset,
                           float distance, float lowSunFade) {
    engine::Light* sun = SunLight();
    const float a = SunAngle();
    // A low sun would stretch the shadow for ever: it falls straight down instead.
    if (!sun || a < 10 || a > 350) shadow.SetLocalEulerAngles(Vec3(90, 0, 0));
    else shadow.SetRotation(sun->transform().rotation());
    // The rotation has to be set before this line, since forward() follows from it. Stepping back
    // along the view keeps the target in the middle of the picture, at half the far plane that
    // Start sets to distance * 2.
    shadow.SetPosition(target.transform().TransformPoint(offset) - shadow.forward() * distance);
    return SunFade(a, lowSunFade);
}

int CharacterShadow::TierSize(int size, int globalLevel) {
    if (globalLevel == 1) return size / 2;
    if (globalLevel <= 0) return size / 4;
    return size;
}

void CharacterShadow::Start() {
    // The floor of 4 keeps the small texture, a quarter of this side, at least 1 wide. From 256,
    // level 0 gives 64 and 16, level 1 gives 128 and 32, and higher levels give 256 and 64.
    const int size = std::max(4, TierSize(textureSize, QualitySet::GlobalLevel()));
    shadowmapHD = std::make_unique<engine::RenderTexture>(size, size, 0);
    shadowmapSD = std::make_unique<engine::RenderTexture>(size / 4, size / 4, 0);
    shadowmapHD->name = "VehicleShadowHD";
    shadowmapSD->name = "VehicleShadowSD";
    if (!target) {
        engine::Log::Warning("No target assigned! Disabling CharacterShadow script");
        SetEnabled(false);
        return;
    }
    engine::SceneObject& c = sceneObject().CreateChild("ChildCamProjector");
    child.Reset(&c);
    auto& cam = c.AddComponent<engine::Camera>();
    // White and clear: the silhouette draws opaque black over it, and only its alpha darkens.
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.backgroundColor = engine::Color{1, 1, 1, 0};
    cam.replacementShader = ShaderRef;
    cam.cullingMask = 1u << targetLayer;
    cam.orthographic = true;
    cam.orthographicSize = Size;
    cam.nearClipPlane = 0.3f;
    cam.farClipPlane = distance * 2;
    cam.renderOnDemand = true;
    childCamera.Reset(&cam);
    auto& p = c.AddComponent<engine::Projector>();
    p.orthographicSize = Size;
    p.nearClipPlane = 1;
    p.farClipPlane = castingDistance;
    Level* level = Level::ActiveLevel.get();
    const bool ship = level && level->AircraftItem && level->AircraftItem->isShip;
    // The layer the camera draws is the one the projector skips, so what casts the silhouette does
    // not also receive it.
    p.ignoreLayers = (ship ? ignorelayersShip : ignorelayers) | (1u << targetLayer);
    projectorMaterial().SetTexture("_FalloffTex", FallOff);
    proj.Reset(&p);
    c.SetActive(false);
    c.SetActive(true);
    // The projector stays off until the first LateUpdate has given it a texture and a rendered
    // silhouette.
    p.SetEnabled(false);
    currentState = ShadowState::Disable;
}

// A target without an AircraftBase is measured by its world height, so the thresholds then count
// from y = 0.
float CharacterShadow::AltitudeOf() const {
    if (const auto* v = target->GetComponent<AircraftBase>()) return v->Altitude;
    return target->transform().position().y;
}

// Camera and projector must change texture together, or the projector would show one that is no
// longer drawn into. The new texture may be empty or hold an old view, so a render is forced in
// the same LateUpdate.
void CharacterShadow::Switch(ShadowState state, engine::RenderTexture* texture) {
    currentState = state;
    childCamera->targetTexture = texture;
    proj->texture = texture;
    projectorMaterial().SetTexture("_ShadowTex", texture->name);
    needRender = true;
}

engine::RenderTexture* CharacterShadow::currentTexture() const {
    if (currentState == ShadowState::High) return shadowmapHD.get();
    if (currentState == ShadowState::Low) return shadowmapSD.get();
    return nullptr;
}

void CharacterShadow::LateUpdate() {
    if (!target || !proj || !childCamera) return;
    const float altitude = AltitudeOf();
    if (altitude >= kOffAt) {
        proj->SetEnabled(false);
        // Back under 300 m, this state makes LateUpdate go through Switch again, which forces a
        // fresh silhouette.
        currentState = ShadowState::Disable;
        return;
    }
    const float fade = Aim(sceneObject().transform(), *target, offset, distance, 0.6f);
    // Between the two thresholds the texture in use stays; a start in that band (or a return
    // from above 300 m) picks by altitude, so there is always one.
    if (altitude < kHighBelow && currentState != ShadowState::High) Switch(ShadowState::High, shadowmapHD.get());
    else if (altitude > kLowAbove && currentState != ShadowState::Low) Switch(ShadowState::Low, shadowmapSD.get());
    else if (currentState == ShadowState::Disable)
        Switch(altitude < (kHighBelow + kLowAbove) / 2 ? ShadowState::High : ShadowState::Low,
               altitude < (kHighBelow + kLowAbove) / 2 ? shadowmapHD.get() : shadowmapSD.get());

    // The shadow's angles relative to the target's: they change when either the sun or the vehicle
    // turns, but not when the vehicle merely moves. The differences are not wrapped, so a step
    // from 359.9° to 0° counts as a turn and costs one extra render.
    const Vec3 angle = sceneObject().transform().eulerAngles() - target->transform().eulerAngles();
    const long frame = engine::Time::frameCount();
    const Vec3 d = angle - lastAngle;
    const bool turned = std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) > 0.1f;
    // On level 2 the interval is 20 / 2 = 10, so an unchanged view is redrawn on the 11th frame;
    // on level 0 it is 0, so every frame passes the test.
    if (turned || frame - lastFrame > RefreshInterval(20, QualitySet::GlobalLevel()) || needRender) {
        lastFrame = frame;
        lastAngle = angle;
        needRender = false;
        childCamera->Render();
        ++renders_;
    }
    projectorMaterial().SetFloat("_Fade", fade);
    // Fade and darkness multiply: with the sun at 15° the strength is 0.6 * 0.7 = 0.42.
    proj->strength = kDarkness * fade;
    proj->SetEnabled(true);
}
