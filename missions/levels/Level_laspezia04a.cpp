// Free flight 0204a's table, destroyer start and the apron's spot.
#include "missions/levels/Level_laspezia04a.h"

#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/DeckToPad.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/MissionTable.h"

std::vector<MissionRow> Level_laspezia04a::Table() {
    return DeckToPad::Table(
        "LND", {"msg_takeoffcarrier", "msg_takeoffcarrier", "msg_flytoairbase", "laspezia04a_01", "laspezia04a_02"});
}

void Level_laspezia04a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia04a>(); });
}

void Level_laspezia04a::Awake() {
    DeckToPad::PrepareStart(*this);
    Level_FreeFlight::Awake();
    step_takeoff = DeckToPad::Build(*this, LaSpeziaPlaces::kDestroyerStation, LaSpeziaPlaces::kDestroyerCourse,
                                    LaSpeziaPlaces::kApronSpot, Table(), LND);
}

void Level_laspezia04a::InitMission() {
    // The ground under the apron has loaded by the end of the briefing.
    if (LND) LandingPad::Settle(*LND);
    // The destroyer is put on its way first, then the helicopter onto its deck.
    Level_FreeFlight::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
