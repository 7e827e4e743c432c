// The helicopter pad landing competition.
#include "missions/levels/Level_CAirportLandingh.h"

#include "cockpit/SingleControlManager.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"

// Runs a measured landing on a helicopter pad. airportsheli goes through BuildPadLanding in Awake
// and then identifies the pad for InitMission, which places the start, and for StartMission, which
// keeps the pad for measuring. Update does nothing until StartMission has found it.
void Level_CAirportLandingh::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Competition::Awake();
    ExerciseKit::BuildPadLanding(*this, airportsheli, 1000);
}

void Level_CAirportLandingh::InitMission() {
    Level_Competition::InitMission();
    // Both distance bounds are the same and the height callback ignores its random source, so
    // neither value varies between flights.
    if (engine::SceneObject* pad = ExerciseTemplates::Pad(sceneObject(), airportsheli))
        ExerciseKit::RelativeStart(*this, *pad, startDistance, startDistance, [](engine::Random&) { return kStartHeight; });
}

void Level_CAirportLandingh::StartMission() {
    Level_Competition::StartMission();
    // The control may be missing from the map or null; then nothing is disabled.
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
