// Race gates and their template.
#include "missions/Gate.h"

#include <cmath>
#include <string>

#include "core/Level.h"
#include "core/Master.h"
#include "core/steps/LevelStep_Gate.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "vehicles/Aircraft.h"

void Gate::OnTriggerEnter(engine::Collider& other) {
    // Only the vehicle's fuselage trigger counts: its wings, wheels and contact box would pass the
    // gate again at the same moment, and the next gate's step with it.
    if (other.name() != kFuseCollider) return;
    engine::Transform* parent = other.sceneObject().transform().parent();
    if (Aircraft* a = parent ? parent->sceneObject().GetComponent<Aircraft>() : nullptr) Passed(a->sceneObject());
}

void Gate::Passed(engine::SceneObject& vehicle) {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    Level* level = Level::ActiveLevel.get();
    if (!level || !level->ActiveAircraft || &level->ActiveAircraft->sceneObject() != &vehicle) return;
    auto* step = dynamic_cast<LevelStep_Gate*>(level->CurrentStep);
    if (!step) return;
    const bool mine = step->TargetGO ? step->TargetGO.get() == &sceneObject() : step->TargetName == sceneObject().name();
    if (mine) step->Pass();
}

namespace {
void BuildRing(engine::SceneObject& root) {
    constexpr float kTube = 1.5f;
    const float piece = 2 * Gate::kRadius * std::tan(engine::kPi / Gate::kSegments) + kTube;
    static const auto mesh = engine::Primitives::Box(engine::Vec3(piece, kTube, kTube), {1, 0.55f, 0.1f, 1});
    static const auto paint = std::make_shared<engine::Material>();
    engine::SceneObject& ring = root.CreateChild("Ring");
    ring.transform().SetLocalPosition(engine::Vec3(0, Gate::kRadius, 0));
    for (int i = 0; i < Gate::kSegments; ++i) {
        const float angle = 360.0f * i / Gate::kSegments;
        engine::SceneObject& s = ring.CreateChild("Piece" + std::to_string(i));
        s.transform().SetLocalEulerAngles(engine::Vec3(0, 0, angle));
        s.transform().SetLocalPosition(s.transform().localRotation() * engine::Vec3(0, -Gate::kRadius, 0));
        s.AddComponent<engine::MeshFilter>().mesh = mesh;
        s.AddComponent<engine::MeshRenderer>().SetSharedMaterial(paint);
    }
}
}  // namespace

void Gate::RegisterTemplate() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) {
        // Tagged as a course marker: the vehicle's contact triggers fly through it, not into it.
        root.SetTag("Trajectory");
        root.AddComponent<Gate>();
        BuildRing(root);
        // A square inside the ring: a vehicle through it has passed the ring's opening.
        constexpr float kSide = kRadius * 1.4f;
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetCenter(engine::Vec3(0, kRadius, 0));
        box.SetSize(engine::Vec3(kSide, kSide, 4));
        box.SetTrigger(true);
    });
}
