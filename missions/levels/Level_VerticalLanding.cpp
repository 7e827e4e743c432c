// The vertical landing's steps.
#include "missions/levels/Level_VerticalLanding.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "missions/levels/ChallengeKit.h"

// Sets up a two-step challenge at one airport, an approach and then a landing. The airport is
// taken from the play item first, because the world load and both rows use it. No ground start is
// requested, unlike in the take-off challenges.
void Level_VerticalLanding::Awake() {
    TakePlayItemAirport();
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    using M = MissionMessage;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_FlyTo>(Airport).Distance(500).Briefing("msg_flytotarget")
            .Message(M::Key("msg_flytotarget")).Audio("flytotarget"),
        MissionRow::Of<LevelStep_LandingAirbase>(Airport).Briefing("msg_level3mission06_02")
            .Message(M::Key("msg_level3mission06_02")).Audio("land"),
    });
}
