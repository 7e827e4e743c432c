// The fast carrier landing's steps.
#include "missions/levels/Level_FastCarrierLanding.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "missions/levels/ChallengeKit.h"

// Builds a flight to the carrier followed by a landing on it. Airport is set to the carrier before
// the base Awake, so that the base class finds it already chosen, and the same value then selects
// the world to load.
void Level_FastCarrierLanding::Awake() {
    Airport = ChallengeKit::kCarrier;
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    using M = MissionMessage;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_FlyTo>(ChallengeKit::kCarrier).Object("Carrier").Distance(500)
            .Briefing("msg_flytocarrier").Message(M::Key("msg_flytocarrier")).Audio("flycarrier"),
        MissionRow::Of<LevelStep_LandingCarrier>(ChallengeKit::kCarrier).Object("Carrier")
            .Briefing("msg_landoncarrier").Message(M::Key("msg_clearedland")).Audio("land"),
    });
}
