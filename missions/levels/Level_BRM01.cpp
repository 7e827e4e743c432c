// The first carrier scene's steps.
#include "missions/levels/Level_BRM01.h"

#include "core/LevelModes.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "missions/levels/ChallengeKit.h"

// Builds a two-step carrier flight, a taxi take-off and then free flight, for the play item's
// aircraft. The ground start is applied before the base Awake, and the steps are built once the
// carrier world has been loaded.
std::string Level_BRM01::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_BRM01::Awake() {
    ChallengeKit::GroundStart(*this);
    Level_Replay::Awake();
    ChallengeKit::LoadWorld(*this, ChallengeKit::kCarrier);
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>(ChallengeKit::kCarrier).Object("Carrier").Distance(1000)
            .Briefing("msg_takeoffcarrier").Message(MissionMessage::Key("msg_takeoffcarrier")),
        ChallengeKit::FreeFlight(ChallengeKit::kCarrier),
    });
}
