// The transfer's steps.
#include "missions/levels/Level_Transfert.h"

#include "missions/levels/ChallengeKit.h"

// Joins a take-off from Airport with the landing rows for Destination, which is read here and so
// must be set before Awake runs.
void Level_Transfert::Awake() {
    TakePlayItemAirport();
    ChallengeKit::GroundStart(*this);
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    std::vector<MissionRow> rows = {ChallengeKit::TakeOff(Airport)};
    for (MissionRow& row : ChallengeKit::FlyAndLand(Destination)) rows.push_back(std::move(row));
    MissionTable::Build(*this, rows);
}
