// The carrier approach's start and steps.
#include "missions/levels/Level_CarrierFinal.h"

#include "missions/levels/ChallengeKit.h"

// Awake loads the world and builds the fly, land and free-flight steps. The start waits for
// StartMission, which sets the carrier moving, places the vehicle astern and only then runs the
// base start.
void Level_CarrierFinal::Awake() {
    Level_Replay::Awake();
    ChallengeKit::LoadWorld(*this, ChallengeKit::kCarrier);
    std::vector<MissionRow> rows = ChallengeKit::FlyAndLand(ChallengeKit::kCarrier);
    rows.push_back(ChallengeKit::FreeFlight(""));
    MissionTable::Build(*this, rows);
}

void Level_CarrierFinal::StartMission() {
    StartCarrierPath();
    ChallengeKit::AsternOfCarrier(*this, true);
    Level_Replay::StartMission();
}
