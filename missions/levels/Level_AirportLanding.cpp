// The airport landing exercise.
#include "missions/levels/Level_AirportLanding.h"

#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "engine/Random.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

void Level_AirportLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    auto scenario = ExerciseKit::Scenario();
    airportid = scenario ? scenario->GetRandomAirport() : ExerciseKit::PlayItemAirport();
    MissionPattern::LoadWorldAtAirport(*this, airportid);
    using M = MissionMessage;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_FlyTo>(airportid).Distance(5000).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase"),
        MissionRow::Of<LevelStep_LandingAirbase>(airportid).Briefing("msg_landonairbase")
            .Message(M::Key("msg_clearedland")).Audio("landairbase"),
    });
}

void Level_AirportLanding::InitMission() {
    Level_Simulator::InitMission();
    const float low = StartY;
    MissionPattern::RelativeRandomStart(*this, airportid, distanceMin, distanceMax,
                                        [low](engine::Random& r) { return r.Range(low, low + 1000); });
}
