// The helicopter pad landing competition.
#include "missions/levels/Level_CAirportLandingh.h"

#include "cockpit/SingleControlManager.h"
#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"

using namespace ExerciseKit;

void Level_CAirportLandingh::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Competition::Awake();
    auto scenario = Scenario();
    airportsheli = scenario ? scenario->GetRandomAirportHeli() : "";
    LoadWorldAround(scenario ? scenario->GetRandomAirport() : PlayItemAirport());
    ExerciseTemplates::AddPads(sceneObject());
    engine::SceneObject* pad = ExerciseTemplates::Pad(sceneObject(), airportsheli);
    Add<LevelStep_FlyTo>(*this, airportsheli, 1000, "msg_flytoairbase", Message("msg_flytoairbase"), "flyairbase");
    auto& land = Add<LevelStep_LandingNear>(*this, airportsheli, 40, "msg_landonairbase", Message("msg_clearedland"),
                                            "landairbase");
    land.LandingNearTarget.Reset(pad);
    land.TargetGO.Reset(pad);
}

void Level_CAirportLandingh::InitMission() {
    Level_Competition::InitMission();
    engine::Random& r = engine::Random::Global();
    if (engine::SceneObject* pad = ExerciseTemplates::Pad(sceneObject(), airportsheli))
        setChallengerPosition(pad->transform(), RelativeStart(r, startDistance, startDistance, kStartHeight));
}

void Level_CAirportLandingh::StartMission() {
    Level_Competition::StartMission();
    if (auto it = SingleControls.find("Vertical"); it != SingleControls.end() && it->second)
        it->second->SetControlsDisabled(true);
    goAirportEli.Reset(ExerciseTemplates::Pad(sceneObject(), airportsheli));
}

void Level_CAirportLandingh::Update() {
    if (!goAirportEli) return;
    measure.Frame(*this, goAirportEli->transform().position(), kLiveRange, CompetitionMeasure::Live::BlankOutside, true);
    distance = measure.distance;
}

void Level_CAirportLandingh::InstantiateControls() {
    Level_Competition::InstantiateControls();
    CompetitionMeasure::EnsureReadout(*this);
}
