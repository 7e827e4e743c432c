// The tanker's refuelling contact.
#include "missions/Refuel.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/steps/LevelStep_Refuel.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "vehicles/Aircraft.h"

void Refuel::OnTriggerEnter(engine::Collider& other) {
    if (Aircraft* a = other.sceneObject().GetComponentInParent<Aircraft>()) Contact(a->sceneObject());
}

void Refuel::Contact(engine::SceneObject& vehicle) {
    if (Master::GameState() != eGameState::PLAYING) return;
    Level* level = Level::ActiveLevel.get();
    if (!level || !level->ActiveAircraft || &level->ActiveAircraft->sceneObject() != &vehicle) return;
    if (auto* step = dynamic_cast<LevelStep_Refuel*>(level->CurrentStep)) step->StartRefueling();
}
