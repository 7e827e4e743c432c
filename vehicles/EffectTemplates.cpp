// The explosion and debris templates.
#include "vehicles/EffectTemplates.h"

#include <memory>
#include <string>

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "vehicles/DestroyRubble.h"
#include "vehicles/RubbleCreater.h"
#include "vehicles/Scale.h"
#include "vehicles/TimeDestroyer.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Builds the explosion and the debris it throws, and registers a builder for each under its
// template name. The explosion combines three particle systems with components that scale them,
// clean them up and scatter debris. It refers to the debris by template name only, so both have to
// be registered. Each template also carries the component that removes it: DestroyRubble for the
// explosion, TimeDestroyer for a piece of debris.
engine::MaterialPtr Tint(const Color& c) {
    auto m = std::make_shared<engine::Material>();
    m->color = c;
    return m;
}

// Sets what the three explosion systems share. They play once by default, and the smoke turns
// looping back on.
engine::ParticleSystem& Burst(SceneObject& root, const std::string& name) {
    auto& ps = root.CreateChild(name).AddComponent<engine::ParticleSystem>();
    ps.loop = false;
    ps.playOnAwake = true;
    ps.spreadAngle = 180;
    ps.hierarchyScaling = true;
    return ps;
}

void BuildExplosion(SceneObject& root) {
    // The smoke first: the clean-up stops it and lets the rest burn out.
    auto& smoke = Burst(root, "Smoke");
    // A looping system does not end by itself, so the smoke relies on DestroyRubble to stop it.
    smoke.loop = true;
    smoke.emissionRate = 25;
    smoke.startLifetime = 6;
    smoke.startSpeed = 2;
    smoke.startSize = 5;
    smoke.endSizeFactor = 4;
    smoke.initialVelocity = Vec3(0, 4, 0);
    smoke.drag = 0.3f;
    smoke.shapeRadius = 2;
    smoke.material = Tint(Color(0.16f, 0.15f, 0.14f, 0.7f));

    auto& fire = Burst(root, "Fireball");
    // About 120 * 0.6 = 72 particles, the last of them gone some 2 s after the start (0.6 + 1.4),
    // long before the clean-up.
    fire.duration = 0.6f;
    fire.emissionRate = 120;
    fire.startLifetime = 1.4f;
    fire.startSpeed = 7;
    fire.startSize = 6;
    fire.endSizeFactor = 0.4f;
    fire.drag = 2;
    fire.blend = engine::ParticleBlend::Additive;
    fire.endColor = Color(0.6f, 0.1f, 0, 0);
    fire.material = Tint(Color(1, 0.55f, 0.15f, 1));

    auto& flash = Burst(root, "Flash");
    // About 200 * 0.1 = 20 large particles, all gone within roughly 0.4 s.
    flash.duration = 0.1f;
    flash.emissionRate = 200;
    flash.startLifetime = 0.3f;
    flash.startSpeed = 1;
    flash.startSize = 14;
    flash.blend = engine::ParticleBlend::Additive;
    flash.material = Tint(Color(1, 0.9f, 0.6f, 1));

    auto& scale = root.AddComponent<Scale>();
    auto& cleanUp = root.AddComponent<DestroyRubble>();
    // DestroyRubble stops only the first entry of its list, so the smoke must stay at the head of
    // this one; fire and flash end on their own.
    for (engine::ParticleSystem* ps : {&smoke, &fire, &flash}) {
        scale.particleSys.emplace_back(ps);
        cleanUp.particleSys.emplace_back(ps);
    }
    cleanUp.time = EffectTemplates::kSmokeTime;
    // The wait must cover the smoke's startLifetime, also 6 s, or the last puffs would vanish in
    // mid-air. The explosion thus lasts about 6 + 6 = 12 s.
    cleanUp.maxTime = EffectTemplates::kFadeTime;

    auto& debris = root.AddComponent<RubbleCreater>();
    debris.bits = EffectTemplates::kDebris;
    debris.vel = 10;
    debris.up = 14;
    debris.useUp = true;
}

// A burning piece of the airframe. It has no collider: flying out of the wreck it would push the
// wreck and whatever stands near; it is gone before it could sink far into the ground.
void BuildDebris(SceneObject& root) {
    SceneObject& shape = root.CreateChild("Piece");
    shape.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Box(Vec3(0.7f, 0.25f, 0.5f), Color(0.1f, 0.1f, 0.1f, 1));
    shape.AddComponent<engine::MeshRenderer>();
    // The body sits on the root, so the visible piece and its trail, both children, move with it.
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(15);
    body.SetDrag(0.1f);
    auto& trail = root.CreateChild("Trail").AddComponent<engine::ParticleSystem>();
    trail.emissionRate = 40;
    trail.startLifetime = 0.8f;
    trail.startSpeed = 0.3f;
    trail.startSize = 0.9f;
    trail.endSizeFactor = 2.5f;
    trail.endColor = Color(0.3f, 0.3f, 0.3f, 0);
    trail.material = Tint(Color(1, 0.6f, 0.25f, 0.9f));
    root.AddComponent<TimeDestroyer>().Delay = EffectTemplates::kDebrisLifetime;
}

}  // namespace

void EffectTemplates::Register() {
    engine::Templates::Register(kExplosion, [](SceneObject& root) { BuildExplosion(root); });
    engine::Templates::Register(kDebris, [](SceneObject& root) { BuildDebris(root); });
}
