// Landing at a named hangar.
#include "core/steps/LevelStep_LandingHangar.h"

#include "core/steps/LevelStep_LandingAirbase.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Completes the step when the vehicle is in a hangar whose name equals TargetName, after raising
// the landing count through LevelStep_LandingAirbase; a landing at a base outside a hangar does
// not count.
void LevelStep_LandingHangar::Update() {
    Aircraft* a = Vehicle();
    if (!a || a->Stato != eAereoState::ATTERRATOHANGAR || a->AtterratoIn != TargetName) return;
    LevelStep_LandingAirbase::CountLanding();
    Complete(true, true);
}
