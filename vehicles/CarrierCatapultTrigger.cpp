// Arming the catapult spot and putting the vehicle on its catapult.
#include "vehicles/CarrierCatapultTrigger.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/AircraftItem.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"

// Decides each frame whether the parked vehicle may use a catapult spot and passes the vehicle on
// when it touches the spot. Update stores the answer of Usable in the armed flag, which switches
// colliders and marker and which the trigger handler checks again.
bool CarrierCatapultTrigger::Usable() {
    if (Master::GameState() != eGameState::PLAYING || Master::Replay()) return false;
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    if (!a || a->Stato != eAereoState::APPONTATO || a->Agganciato) return false;
    if (const engine::Rigidbody* body = a->m_Rigidbody.get(); body && engine::Magnitude(body->velocity()) >= kMaxArmingSpeed)
        return false;
    return level->AircraftItem && level->AircraftItem->CarrierEnabled;
}

void CarrierCatapultTrigger::Update() {
    const bool usable = Usable();
    // Acts on changes only. As armed starts true, a spot that is unusable at first is switched off
    // by the first update.
    if (usable == armed) return;
    armed = usable;
    for (auto* c : sceneObject().GetComponents<engine::Collider>()) c->SetEnabled(usable);
    if (Indicator) Indicator->SetActive(usable);
}

void CarrierCatapultTrigger::OnTriggerEnter(engine::Collider& other) {
    // Other colliders of the vehicle may touch the spot without effect.
    if (!armed || other.sceneObject().name() != "FuseTrigger") return;
    Level* level = Level::ActiveLevel.get();
    if (Aircraft* a = level ? level->ActiveAircraft.get() : nullptr) a->SetLancioPronto(CarrierCatapultIndex);
}
