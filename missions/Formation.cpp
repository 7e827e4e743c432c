// Carrying the formation on the player's vehicle and switching it on for a mission.
#include "missions/Formation.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "vehicles/AircraftBase.h"
#include "missions/Aircraft2.h"
#include "missions/Gregario.h"
#include "missions/pianrit.h"

using namespace engine;

namespace Formation {

void AddToVehicle(SceneObject& vehicle, const Vec3& slot) {
    SceneObject& frameObject = vehicle.CreateChild(kFrameName);
    auto& frame = frameObject.AddComponent<pianrit>();
    frame.S1.Reset(&vehicle);
    frame.SetEnabled(false);
    SceneObject& slotObject = frameObject.CreateChild(kSlotName);
    slotObject.transform().SetLocalPosition(slot);
    auto& wingman = slotObject.AddComponent<Gregario>();
    wingman.RotationRef.Reset(&frameObject);
    wingman.SetEnabled(false);
}

pianrit* Setup(SceneObject& vehicle, SceneObject* wingman) {
    auto* frame = vehicle.GetComponentInChildren<pianrit>(true);
    SceneObject* followed = frame ? frame->S1.get() : nullptr;
    auto* slot = followed ? followed->GetComponentInChildren<Gregario>(true) : nullptr;
    if (!slot) {
        Log::Warning("formation: the vehicle " + vehicle.name() + " carries no formation frame and wingman slot");
        return nullptr;
    }
    slot->Aircraft.Reset(wingman);
    // The wingman's gear starts as the player's: out on the runway, in when starting in flight.
    if (auto* looks = wingman ? wingman->GetComponent<Aircraft2>() : nullptr)
        if (auto* player = vehicle.GetComponent<AircraftBase>()) looks->PoseGear(player->LandingGearState);
    frame->SetEnabled(true);
    slot->SetEnabled(true);
    return frame;
}

Gregario* SlotOf(pianrit& frame) { return frame.sceneObject().GetComponentInChildren<Gregario>(true); }

}  // namespace Formation
