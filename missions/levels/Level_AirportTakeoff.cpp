// The airport take-off exercise.
#include "missions/levels/Level_AirportTakeoff.h"

#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

// Loads the world at the play item's airport and builds two steps there, a take-off followed by a
// free flight. The take-off step is remembered so that it can be initialised ahead of the base
// mission.
void Level_AirportTakeoff::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    const std::string airport = ExerciseKit::PlayItemAirport();
    MissionPattern::LoadWorldAtAirport(*this, airport);
    using M = MissionMessage;
    const auto made = MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_TakeOff>(airport).TakeOffFrom(airport, "l_ident").Distance(1000)
            .Briefing("msg_takeoffairbase").Message(M::Key("msg_takeoffairbase")),
        MissionRow::Of<LevelStep_FreeFlight>(airport).Briefing("msg_freeflight").Message(M::Key("msg_freeflight")),
    });
    // The take-off row must stay first: with another step type in front the cast gives null, and
    // InitMission then skips the step's early Init. An empty build gives null as well.
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOff*>(made.front());
}

void Level_AirportTakeoff::InitMission() {
    if (step_takeoff) step_takeoff->Init();
    Level_Simulator::InitMission();
}
