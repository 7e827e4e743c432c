// Landing anywhere.
#include "core/steps/LevelStep_Landing.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Sorts the vehicle's state into landed or not and completes the step on an update that finds it
// landed; LevelStep_LandingNear relies on the same test.
bool LevelStep_Landing::Landed(const Aircraft& a) {
    switch (a.Stato) {
        case eAereoState::ATTERRATOBASE:
        case eAereoState::ATTERRATOHANGAR:
        case eAereoState::APPONTATO: return true;
        // Being on the ground is not enough: a vehicle rolling at 30 is refused until it slows
        // below 2.
        case eAereoState::ATERRA: return a.Velocita < 2;
        default: return false;
    }
}

void LevelStep_Landing::Update() {
    if (Aircraft* a = Vehicle(); a && Landed(*a)) Complete(true, true);
}
