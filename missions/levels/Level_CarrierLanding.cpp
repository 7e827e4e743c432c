// The carrier landing exercise.
#include "missions/levels/Level_CarrierLanding.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "engine/Random.h"
#include "world/TW_Main.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

void Level_CarrierLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    MissionPattern::LoadWorldAtAirport(*this, TW_Main::DefaultAirport);
    using M = MissionMessage;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_FlyTo>("CAR").Object("Carrier").Distance(1000).Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier")).Audio("flycarrier"),
        MissionRow::Of<LevelStep_LandingCarrier>("CAR").Object("Carrier").Briefing("msg_landoncarrier")
            .Message(M::Key("msg_clearedland")).Audio("landcarrier"),
    });
}

void Level_CarrierLanding::InitMission() {
    Level_Simulator::InitMission();
    MissionPattern::RelativeRandomStart(*this, "Carrier", distanceMin, distanceMax,
                                        [](engine::Random& r) { return static_cast<float>(r.Range(200, 500)); });
}
