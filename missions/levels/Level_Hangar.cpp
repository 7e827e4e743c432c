// The hangar challenge's steps.
#include "missions/levels/Level_Hangar.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingHangar.h"
#include "missions/levels/ChallengeKit.h"

// Builds a flight to the airport and then a landing that ends in the hangar. The airport is taken
// from the play item first, because the base Awake, the world and both steps come after it.
void Level_Hangar::Awake() {
    TakePlayItemAirport();
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    using M = MissionMessage;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_FlyTo>(Airport).Distance(500).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase"),
        MissionRow::Of<LevelStep_LandingHangar>(Airport).Briefing("msg_hangar").Message(M::Key("msg_hangar")),
    });
}
