// The free-flight tanker.
#include "missions/E767TW.h"

#include <string>

#include "cockpit/GUIMessage.h"
#include "core/AudioRadio.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/TargetTag.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "missions/E767.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

namespace {
// Flies the tanker forward on each physics step and runs the refuelling from countdowns and the
// distance to the active vehicle. Coming near sets prepared, StartRefueling sets refueling, and
// FixedUpdate counts that down, sets refueled and releases the vehicle; a last countdown then
// removes the tanker. Disabling the tanker switches refuelling off on the vehicle it prepared, or
// on the active one if it holds none.
Aircraft* ActiveVehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

void Show(const char* key, float seconds, float delay) {
    Level* level = Level::ActiveLevel.get();
    if (level && level->GUIMessage) level->GUIMessage->DisplayMessage(engine::Localization::Get(key), seconds, delay);
}
}  // namespace

void E767TW::Start() {
    ReplayObject::Start();
    // After the world has placed it (which sets its pose): a level heading of its own.
    const int heading = engine::Random::Global().Range(0, 360);
    transform().SetEulerAngles(engine::Vec3(0, static_cast<float>(heading), 0));
}

void E767TW::OnDisable() {
    Aircraft* a = prepared_ ? prepared_.get() : ActiveVehicle();
    if (a) a->SetRefuelEnabled(false);
    prepared_.Reset();
}

void E767TW::Remove() {
    // Taken out of the world's elements first, while the object is still there to be passed.
    if (TW_WorldManager* world = TW_WorldManager::instance()) world->RemoveElement(&sceneObject());
    engine::Runtime::Current().Destroy(&sceneObject());
}

void E767TW::FixedUpdate() {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    const float dt = engine::Time::fixedDeltaTime();
    transform().Translate(engine::Vec3s::forward * (Speed * dt), engine::Space::Self);
    // Once refuelling is over the distance no longer matters: the tanker flies on for refueledLeft
    // seconds and goes, wherever the vehicle is.
    if (refueled) {
        refueledLeft -= dt;
        if (refueledLeft < 0) Remove();
        return;
    }
    // Runs down from the start, near or far, but is acted on only beyond kReleaseDistance, so a
    // tanker whose time is up stays while the vehicle is closer.
    timeLimitLeft -= dt;
    Aircraft* a = ActiveVehicle();
    if (!a) return;
    const float d = engine::Distance(a->transform().position(), transform().position());
    // Between the two distances neither branch runs. At 5500 m a prepared vehicle stays prepared,
    // an unprepared one stays as it is, and refuelingLeft stands still.
    if (d < kPrepareDistance) {
        if (!prepared) {
            prepared = true;
            prepared_.Reset(a);
            a->PrepareRefueling(true);
            Show("msg_refuel", 6, 7);
            if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->AddAudioMessage("approachrefuel");
            return;
        }
        if (!refueling) return;
        refuelingLeft -= dt;
        if (refuelingLeft >= 0) return;
        refueling = false;
        refueled = true;
        if (RefuelTrigger) RefuelTrigger->SetEnabled(false);
        a->StopRefueling();
    } else if (d > kReleaseDistance) {
        if (timeLimitLeft < 0) {
            Remove();
            return;
        }
        // Clearing the flag lets the vehicle be prepared again, messages included, if it comes
        // back inside kPrepareDistance.
        if (prepared) {
            prepared = false;
            prepared_.Reset();
            a->PrepareRefueling(false);
        }
    }
}

void E767TW::StartRefueling() {
    Aircraft* a = ActiveVehicle();
    // Further contacts during or after the refuelling are ignored, so one tanker refuels once.
    if (!a || refueling || refueled) return;
    engine::Log::Info("REFUEL");
    a->StartRefueling(transform().position(), transform().eulerAngles(), Speed, true);
    Show("msg_refueling", 12, 0);
    refueling = true;
}

void E767TW::RegisterTemplate() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) {
        engine::SceneObject& contact = E767::BuildTanker(root);
        auto& tanker = root.AddComponent<E767TW>();
        // BuildTanker has to run before this, as it adds the sphere collider found here;
        // FixedUpdate switches that collider off when the refuelling ends.
        tanker.RefuelTrigger.Reset(contact.GetComponent<engine::Collider>());
        // The world names the tag after the element ("REF") and the navigation aims at it.
        auto& tag = root.AddComponent<TargetTag>();
        tag.Name = "REF";
        tag.IsAirTarget = true;
    });
}
