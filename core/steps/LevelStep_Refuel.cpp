// In-flight refuelling from the tanker.
#include "core/steps/LevelStep_Refuel.h"

#include "cockpit/GUIMessage.h"
#include "core/AudioRadio.h"
#include "core/Level.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "missions/E767.h"
#include "vehicles/Aircraft.h"

namespace {
// Takes the refuelling through three stages marked by two flags. Coming within Distance of
// TargetGO makes the tanker and sets instantiated; StartRefueling, called from outside, then locks
// the vehicle and sets refueling; from there Update runs refuelingLeft down, moves the level on
// and ends the vehicle's refuelling. Update does nothing between the tanker's appearance and the
// contact.
void ShowText(const char* key, float seconds) {
    Level* level = Level::ActiveLevel.get();
    if (level && level->GUIMessage) level->GUIMessage->DisplayMessage(engine::Localization::Get(key), seconds);
}
}  // namespace

void LevelStep_Refuel::Update() {
    Aircraft* a = Vehicle();
    if (!a || !TargetGO) return;
    if (!instantiated) {
        if (DistanceFromVehicle(TargetGO->transform().position()) < Distance) MakeTanker(*a);
        return;
    }
    if (!refueling) return;
    refuelingLeft -= engine::Time::deltaTime();
    if (refuelingLeft >= 0) return;
    if (Level* level = Level::ActiveLevel.get()) level->NextStep();
    a->StopRefueling();
}

void LevelStep_Refuel::MakeTanker(Aircraft& vehicle) {
    instantiated = true;
    engine::Transform& target = TargetGO->transform();
    // The leading :: picks the class, because the member E767 hides its name here. The model is
    // parented to the target, which also carries the mover, so turning the target below turns the
    // model too.
    E767.Reset(engine::Runtime::Current().Instantiate(::E767::kTemplate, target.position(), target.rotation(), &target));
    ::E767* mover = TargetGO->GetComponent<::E767>();
    if (!mover) {
        engine::Log::Warning("refuelling target \"" + TargetGO->name() + "\" has no tanker mover: one is added");
        mover = &TargetGO->AddComponent<::E767>();
    }
    mover->SetEnabled(true);
    // The tanker flies the player's course, level.
    target.SetEulerAngles(engine::Vec3(0, vehicle.transform().eulerAngles().y, 0));
    vehicle.PrepareRefueling(true);
    ShowText("msg_refuel", 6);
    if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->AddAudioMessage("approachrefuel");
}

void LevelStep_Refuel::StartRefueling() {
    Aircraft* a = Vehicle();
    if (refueling || !instantiated || !a || !TargetGO) return;
    const ::E767* mover = TargetGO->GetComponent<::E767>();
    // The vehicle gets the target's position, angles and speed as they are at the moment of
    // contact; a target without a mover gives a speed of 0.
    a->StartRefueling(TargetGO->transform().position(), TargetGO->transform().eulerAngles(), mover ? mover->Speed : 0,
                      true);
    ShowText("msg_refueling", 12);
    refueling = true;
}
