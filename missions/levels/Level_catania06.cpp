// Mission 0306's table, the destroyer at sea and the apron's spot.
#include "missions/levels/Level_catania06.h"

#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/DeckToPad.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/MissionTable.h"

std::vector<MissionRow> Level_catania06::Table() {
    return DeckToPad::Table(
        "LND", {"msg_takeofftirna", "msg_clearedtakeoff", "msg_flytoairbase", "catania06_01", "catania06_02"});
}

void Level_catania06::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania06>(); });
}

void Level_catania06::Awake() {
    DeckToPad::PrepareStart(*this);
    Level_Mission::Awake();
    step_takeoff = DeckToPad::Build(*this, CataniaPlaces::kDestroyerStation, CataniaPlaces::kDestroyerCourse,
                                    CataniaPlaces::kApronSpot, Table(), pad);
}

void Level_catania06::InitMission() {
    // The destroyer first goes on its way, then the helicopter onto its deck; the apron's
    // ground has loaded by the end of the briefing.
    if (pad) LandingPad::Settle(*pad);
    Level_Mission::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
