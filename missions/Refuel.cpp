// The tanker's refuelling contact.
#include "missions/Refuel.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/steps/LevelStep_Refuel.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "missions/E767TW.h"
#include "vehicles/Aircraft.h"

// Turns a touch on the basket into the start of refuelling. OnTriggerEnter climbs from the touched
// collider to the aircraft carrying it, and Contact decides whether that aircraft counts and whom
// to notify.
void Refuel::OnTriggerEnter(engine::Collider& other) {
    if (Aircraft* a = other.sceneObject().GetComponentInParent<Aircraft>()) Contact(a->sceneObject());
}

void Refuel::Contact(engine::SceneObject& vehicle) {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    // Compared by object, so another aircraft touching the basket starts nothing.
    if (!a || &a->sceneObject() != &vehicle) return;
    // Exactly 150 m/s is already too fast.
    if (a->Stato == eAereoState::REFUELING || a->Velocita >= kMaxSpeed) return;
    // Both may answer: a free tanker met during a refuelling step serves the step too.
    if (auto* step = dynamic_cast<LevelStep_Refuel*>(level->CurrentStep)) step->StartRefueling();
    if (auto* tanker = sceneObject().GetComponentInParent<E767TW>()) tanker->StartRefueling();
}
