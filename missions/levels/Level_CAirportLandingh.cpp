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
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

void Level_CAirportLandingh::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Competition::Awake();
    auto scenario = ExerciseKit::Scenario();
    airportsheli = scenario ? scenario->GetRandomAirportHeli() : "";
    MissionPattern::LoadWorldAtAirport(*this, scenario ? scenario->GetRandomAirport() : ExerciseKit::PlayItemAirport());
    ExerciseTemplates::AddPads(sceneObject());
    engine::Ref<engine::SceneObject> pad(ExerciseTemplates::Pad(sceneObject(), airportsheli));
    using M = MissionMessage;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_FlyTo>(airportsheli).Distance(1000).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase").SetUp([pad](LevelStep& s) { s.TargetGO = pad; }),
        MissionRow::Of<LevelStep_LandingNear>(airportsheli).Distance(40).Briefing("msg_landonairbase")
            .Message(M::Key("msg_clearedland")).Audio("landairbase").SetUp([pad](LevelStep& s) {
                s.TargetGO = pad;
                static_cast<LevelStep_LandingNear&>(s).LandingNearTarget = pad;
            }),
    });
}

void Level_CAirportLandingh::InitMission() {
    Level_Competition::InitMission();
    if (engine::SceneObject* pad = ExerciseTemplates::Pad(sceneObject(), airportsheli))
        ExerciseKit::RelativeStart(*this, *pad, startDistance, startDistance, [](engine::Random&) { return kStartHeight; });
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
