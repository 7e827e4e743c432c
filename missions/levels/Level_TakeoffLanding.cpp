// The take-off-and-landing steps.
#include "missions/levels/Level_TakeoffLanding.h"

#include "core/steps/LevelStep_FlyUpTo.h"
#include "missions/levels/ChallengeKit.h"

// Chains a take-off, a climb and a landing into one table, all tied to the same Airport, which is
// therefore taken from the play item first. altitudeToReach is read here, so a later change does
// not reach the climb step.
void Level_TakeoffLanding::Awake() {
    TakePlayItemAirport();
    ChallengeKit::GroundStart(*this);
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    std::vector<MissionRow> rows = {
        ChallengeKit::TakeOff(Airport),
        MissionRow::Of<LevelStep_FlyUpTo>(Airport).AltLimit(altitudeToReach).Briefing("msg_upto10000")
            .Message(MissionMessage::Key("msg_upto10000")),
    };
    for (MissionRow& row : ChallengeKit::FlyAndLand(Airport)) rows.push_back(std::move(row));
    MissionTable::Build(*this, rows);
}
