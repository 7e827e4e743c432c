// Free flight 0302a's table, carrier start and the apron's spot.
#include "missions/levels/Level_catania02a.h"

#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/DeckToPad.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/MissionTable.h"

namespace {
// The spot takes the apron's place under the name the steps look for.
constexpr WorldPlace kSpot{"LND2", CataniaPlaces::kAirfieldApron.latitude, CataniaPlaces::kAirfieldApron.longitude, 0};
}  // namespace

std::vector<MissionRow> Level_catania02a::Table() {
    return DeckToPad::Table("LND2", {"msg_takeofftirna", "msg_clearedtakeoff", "msg_flytowaypoint", "msg_flytowaypoint",
                                     "msg_landingnear"});
}

void Level_catania02a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania02a>(); });
}

void Level_catania02a::Awake() {
    DeckToPad::PrepareStart(*this);
    Level_Mission::Awake();
    step_takeoff =
        DeckToPad::Build(*this, CataniaPlaces::kCarrierStation, CataniaPlaces::kCarrierCourse, kSpot, Table(), pad);
}

void Level_catania02a::InitMission() {
    // The carrier is put on its path first, then the helicopter on its deck; the apron's ground
    // has loaded by the end of the briefing.
    Level_Mission::InitMission();
    if (step_takeoff) step_takeoff->Init();
    if (pad) LandingPad::Settle(*pad);
}
