// Landing at a named base.
#include "core/steps/LevelStep_LandingAirbase.h"

#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Completes the step when the vehicle's state is landed at a base or in a hangar and the place it
// landed in equals TargetName, after raising a stored count that LevelStep_LandingHangar shares.
void LevelStep_LandingAirbase::CountLanding() {
    // An absent entry reads as 0, so the first landing stores 1.
    engine::Prefs::SetInt("LANDAIRBASE", engine::Prefs::GetInt("LANDAIRBASE", 0) + 1);
}

void LevelStep_LandingAirbase::Update() {
    Aircraft* a = Vehicle();
    if (!a || (a->Stato != eAereoState::ATTERRATOBASE && a->Stato != eAereoState::ATTERRATOHANGAR)) return;
    if (a->AtterratoIn != TargetName) return;
    CountLanding();
    Complete(true, true);
}
