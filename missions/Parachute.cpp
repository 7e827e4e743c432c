// The parachute's descent and its drawing.
#include "missions/Parachute.h"

#include <memory>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

using namespace engine;

// Lowers the parachute a little each physics step until a downward ray or height zero stops it,
// then leaves it in place for RestTime before the object is destroyed. Build hangs two boxes under
// the given root and adds this behaviour to it, so moving the root carries both. The landed flag
// also keeps the destruction from being scheduled again.
void Parachute::FixedUpdate() {
    if (landed) return;
    const float dt = Time::deltaTime();
    const Vec3 at = transform().position();
    const Vec3 next = at + Vec3(0, -SinkRate * dt, 0) + transform().right() * (Drift * dt);
    RaycastHit hit;
    // Starts 1 m above the origin and ends where this step's fall would: with 0.02 s steps, 1.1 m
    // for a 0.1 m fall.
    const bool ground = Physics::Raycast(at + Vec3(0, 1, 0), Vec3s::down, hit, SinkRate * dt + 1, kGroundMask);
    if (ground || next.y <= 0) {
        transform().SetPosition(ground ? hit.point : Vec3(next.x, 0, next.z));
        landed = true;
        Runtime::Current().Destroy(&sceneObject(), RestTime);
        return;
    }
    transform().SetPosition(next);
}

void Parachute::Build(SceneObject& root) {
    auto part = [&root](const char* name, std::shared_ptr<Mesh> mesh, const Color& color, const Vec3& at) {
        SceneObject& o = root.CreateChild(name);
        o.transform().SetLocalPosition(at);
        o.AddComponent<MeshFilter>().mesh = std::move(mesh);
        auto material = std::make_shared<Material>();
        material->color = color;
        o.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    };
    part("Canopy", Primitives::Box(Vec3(7, 1.2f, 4)), {0.95f, 0.45f, 0.1f, 1}, Vec3(0, 6, 0));
    part("Pilot", Primitives::Box(Vec3(0.5f, 1.8f, 0.4f)), {0.25f, 0.3f, 0.2f, 1}, Vec3(0, 0.9f, 0));
    root.AddComponent<Parachute>();
}
