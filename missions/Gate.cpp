// Race gates and their template.
#include "missions/Gate.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/steps/LevelStep_Gate.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "vehicles/Aircraft.h"

void Gate::OnTriggerEnter(engine::Collider& other) {
    if (Aircraft* a = other.sceneObject().GetComponentInParent<Aircraft>()) Passed(a->sceneObject());
}

void Gate::Passed(engine::SceneObject& vehicle) {
    if (Master::GameState() != eGameState::PLAYING) return;
    Level* level = Level::ActiveLevel.get();
    if (!level || !level->ActiveAircraft || &level->ActiveAircraft->sceneObject() != &vehicle) return;
    auto* step = dynamic_cast<LevelStep_Gate*>(level->CurrentStep);
    if (!step) return;
    const bool mine = step->TargetGO ? step->TargetGO.get() == &sceneObject() : step->TargetName == sceneObject().name();
    if (mine) step->Pass();
}

void Gate::RegisterTemplate() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) {
        root.AddComponent<Gate>();
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetCenter(engine::Vec3(0, kHeight / 2, 0));
        box.SetSize(engine::Vec3(kWidth, kHeight, kDepth));
        box.SetTrigger(true);
    });
}
