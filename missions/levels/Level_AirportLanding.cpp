// The airport landing exercise.
#include "missions/levels/Level_AirportLanding.h"

#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"

using namespace ExerciseKit;

void Level_AirportLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    auto scenario = Scenario();
    airportid = scenario ? scenario->GetRandomAirport() : "";
    LoadWorldAround(airportid);
    Add<LevelStep_FlyTo>(*this, airportid, 5000, "msg_flytoairbase", Message("msg_flytoairbase"), "flyairbase");
    Add<LevelStep_LandingAirbase>(*this, airportid, 0, "msg_landonairbase", Message("msg_clearedland"), "landairbase");
}

void Level_AirportLanding::InitMission() {
    Level_Simulator::InitMission();
    engine::Random& r = engine::Random::Global();
    if (engine::SceneObject* airport = Find(airportid, "airport landing"))
        setChallengerPosition(airport->transform(), RelativeStart(r, distanceMax, distanceMin, r.Range(StartY, StartY + 1000)));
}
