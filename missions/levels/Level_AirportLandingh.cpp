// The helicopter pad landing exercise.
#include "missions/levels/Level_AirportLandingh.h"

#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"

using namespace ExerciseKit;

void Level_AirportLandingh::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    auto scenario = Scenario();
    airportsheli = scenario ? scenario->GetRandomAirportHeli() : "";
    LoadWorldAround(scenario ? scenario->GetRandomAirport() : PlayItemAirport());
    ExerciseTemplates::AddPads(sceneObject());
    Add<LevelStep_FlyTo>(*this, airportsheli, 5000, "msg_flytoairbase", Message("msg_flytoairbase"), "flyairbase");
    auto& land = Add<LevelStep_LandingNear>(*this, airportsheli, 40, "msg_landonairbase", Message("msg_clearedland"),
                                            "landairbase");
    land.LandingNearTarget.Reset(ExerciseTemplates::Pad(sceneObject(), airportsheli));
    land.TargetGO = land.LandingNearTarget;
}

void Level_AirportLandingh::InitMission() {
    Level_Simulator::InitMission();
    engine::Random& r = engine::Random::Global();
    if (engine::SceneObject* pad = ExerciseTemplates::Pad(sceneObject(), airportsheli))
        setChallengerPosition(pad->transform(), RelativeStart(r, distanceMax, distanceMin, r.Range(StartY, StartY + 100)));
}
