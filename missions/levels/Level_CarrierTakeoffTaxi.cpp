// The carrier take-off exercise.
#include "missions/levels/Level_CarrierTakeoffTaxi.h"

#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "world/TW_Main.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

// Builds a taxi take-off and a free flight, both tied to the carrier, in a world loaded at the
// default airport. Awake keeps a pointer to the take-off step so that InitMission can initialise
// it after the base class.
void Level_CarrierTakeoffTaxi::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    MissionPattern::LoadWorldAtAirport(*this, TW_Main::DefaultAirport);
    using M = MissionMessage;
    const auto made = MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("CAR").Object("Carrier").Distance(500)
            .Briefing("msg_takeoffcarrier").Message(M::Key("msg_takeoffcarrier")),
        MissionRow::Of<LevelStep_FreeFlight>("CAR").Object("Carrier").Briefing("msg_freeflight")
            .Message(M::Key("msg_freeflight")),
    });
    // Relies on the take-off row standing first in the table. An empty result or a step of another
    // type gives null, and InitMission then skips the step's Init.
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_CarrierTakeoffTaxi::InitMission() {
    Level_Simulator::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
