// The wire catch.
#include "vehicles/Hook.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "vehicles/Aircraft.h"
#include "vehicles/CarrierWire.h"

// A wire is caught only during play, by the level's vehicle in state INPONTE with its hook
// enabled; the vehicle gets the wire's number first, then the wire is told.
void Hook::OnTriggerEnter(engine::Collider& other) {
    if (Master::GameState() != eGameState::PLAYING) return;
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    // Exactly 130 m/s already misses, and a vehicle marked Agganciato takes no further wire.
    if (!a || !a->HookEnabled() || a->Stato != eAereoState::INPONTE || a->Velocita >= kMaxCatchSpeed || a->Agganciato)
        return;
    auto* wire = other.sceneObject().GetComponent<CarrierWire>();
    if (!wire) return;
    a->AgganciatoCavo(wire->WireNumber);
    wire->Agganciato();
}
