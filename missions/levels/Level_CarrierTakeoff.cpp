// The deck take-off scene's steps.
#include "missions/levels/Level_CarrierTakeoff.h"

#include "missions/levels/ChallengeKit.h"

// Applies the ground start before the base Awake, then loads the carrier world and builds take-off
// and free-flight steps.
void Level_CarrierTakeoff::Awake() {
    ChallengeKit::GroundStart(*this);
    Level_Replay::Awake();
    ChallengeKit::LoadWorld(*this, ChallengeKit::kCarrier);
    MissionTable::Build(*this, {ChallengeKit::TakeOff(ChallengeKit::kCarrier), ChallengeKit::FreeFlight(ChallengeKit::kCarrier)});
}
