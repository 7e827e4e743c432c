// The landing pads the helicopter levels set out.
#include "missions/levels/LandingPad.h"

#include <memory>

#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/levels/MissionPattern.h"

namespace {

void Part(engine::SceneObject& pad, const char* name, const std::shared_ptr<engine::Mesh>& mesh, const engine::Vec3& at) {
    engine::SceneObject& o = pad.CreateChild(name);
    o.transform().SetLocalPosition(at);
    o.AddComponent<engine::MeshFilter>().mesh = mesh;
    o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
}

}  // namespace

engine::SceneObject* LandingPad::Add(const WorldPlace& place) {
    engine::SceneObject* pad = MissionPattern::AddPlace(place);
    if (!pad) return nullptr;
    // A square of concrete with a white H on it, its top a little proud of the ground.
    static const auto slab = engine::Primitives::Box(engine::Vec3(2 * kRadius, 0.3f, 2 * kRadius), {0.55f, 0.55f, 0.5f, 1});
    static const auto bar = engine::Primitives::Box(engine::Vec3(1.5f, 0.1f, 9), {0.95f, 0.95f, 0.95f, 1});
    static const auto rung = engine::Primitives::Box(engine::Vec3(5, 0.1f, 1.5f), {0.95f, 0.95f, 0.95f, 1});
    Part(*pad, "Slab", slab, engine::Vec3(0, 0, 0));
    Part(*pad, "H1", bar, engine::Vec3(-3, 0.2f, 0));
    Part(*pad, "H2", bar, engine::Vec3(3, 0.2f, 0));
    Part(*pad, "H3", rung, engine::Vec3(0, 0.2f, 0));
    // Orange smoke rising from the pad's edge while a landing is asked for: the wind shows in it.
    engine::SceneObject& marker = pad->CreateChild("Smoke");
    marker.transform().SetLocalPosition(engine::Vec3(kRadius + 2, 0.5f, 0));
    marker.transform().SetLocalEulerAngles(engine::Vec3(-90, 0, 0));  // the cone points up
    auto& smoke = marker.AddComponent<engine::ParticleSystem>();
    smoke.playOnAwake = false;
    smoke.emissionRate = 12;
    smoke.startLifetime = 6;
    smoke.startSpeed = 2;
    smoke.startSize = 2;
    smoke.endSizeFactor = 4;
    smoke.startColor = engine::Color(1, 0.5f, 0.1f, 0.8f);
    smoke.endColor = engine::Color(0.9f, 0.6f, 0.4f, 0);
    smoke.Stop();  // it woke playing in the live scene; the landing step lights it
    return pad;
}

bool LandingPad::Settle(engine::SceneObject& pad) { return MissionPattern::SetOnGround(pad); }
