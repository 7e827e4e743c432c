// Dropping the anti-submarine store.
#include "core/steps/LevelStep_AntiSom.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/Aircraft_AB212.h"

void LevelStep_AntiSom::Init() {
    LevelStep::Init();
    if (TargetGO)
        if (auto* smoke = TargetGO->GetComponentInChildren<engine::ParticleSystem>(true)) smoke->Play();
    // The level's helicopter carries the store from now on; its action button drops it.
    if (auto* heli = dynamic_cast<Aircraft_AB212*>(Vehicle())) heli->EnableAntisom();
}

void LevelStep_AntiSom::ReleaseAntiSom() {
    if (Aircraft* a = Vehicle()) {
        speed = a->Velocita;
        altitude = a->Altitude;
    }
}

void LevelStep_AntiSom::AntiSomReleased(const engine::Vec3& position) {
    if (released) return;
    // Without a target no splash is on it.
    if (!TargetGO || !(engine::Distance(position, TargetGO->transform().position()) < Distance)) {
        Fail("AntiSomDistanceFail");
        return;
    }
    if (speed > kMaxSpeed) {
        Fail("AntiSomSpeedFail");
        return;
    }
    if (altitude > kMaxAltitude) {
        Fail("AntiSomAltitudeFail");
        return;
    }
    released = true;
}

void LevelStep_AntiSom::Update() {
    LevelStep::Update();
    if (!released) return;
    if (timeleft < 0)
        Complete(false, true);
    else
        timeleft -= engine::Time::deltaTime();
}
