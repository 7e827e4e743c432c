// The helicopter pad landing exercise.
#include "missions/levels/Level_AirportLandingh.h"

#include "core/LevelStep.h"
#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

void Level_AirportLandingh::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    auto scenario = ExerciseKit::Scenario();
    airportsheli = scenario ? scenario->GetRandomAirportHeli() : "";
    MissionPattern::LoadWorldAtAirport(*this, scenario ? scenario->GetRandomAirport() : ExerciseKit::PlayItemAirport());
    ExerciseTemplates::AddPads(sceneObject());
    engine::Ref<engine::SceneObject> pad(ExerciseTemplates::Pad(sceneObject(), airportsheli));
    using M = MissionMessage;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_FlyTo>(airportsheli).Distance(5000).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase").SetUp([pad](LevelStep& s) { s.TargetGO = pad; }),
        MissionRow::Of<LevelStep_LandingNear>(airportsheli).Distance(40).Briefing("msg_landonairbase")
            .Message(M::Key("msg_clearedland")).Audio("landairbase").SetUp([pad](LevelStep& s) {
                s.TargetGO = pad;
                static_cast<LevelStep_LandingNear&>(s).LandingNearTarget = pad;
            }),
    });
}

void Level_AirportLandingh::InitMission() {
    Level_Simulator::InitMission();
    const float low = StartY;
    if (engine::SceneObject* pad = ExerciseTemplates::Pad(sceneObject(), airportsheli))
        ExerciseKit::RelativeStart(*this, *pad, distanceMin, distanceMax,
                                   [low](engine::Random& r) { return r.Range(low, low + 100); });
}
