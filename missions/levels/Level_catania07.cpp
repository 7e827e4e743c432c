// Mission 0307's table and start outside the port of Catania.
#include "missions/levels/Level_catania07.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/BerthArrival.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

// Awake prepares the berth arrival, runs the base set-up and builds the steps from this table;
// ShowStart and StartMission later do their own part before handing over to Level_Mission.
std::vector<MissionRow> Level_catania07::Table() { return BerthArrival::Table("catania07"); }

void Level_catania07::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania07>(); });
}

void Level_catania07::Awake() {
    BerthArrival::Prepare(*this);
    Level_Mission::Awake();
    // When SetUp returns false, Awake ends here with no steps built, though Prepare and the base
    // Awake have already run.
    if (!BerthArrival::SetUp(*this, CataniaPlaces::kHomecomingStart)) return;
    MissionTable::Build(*this, Table());
}

void Level_catania07::ShowStart() {
    BerthArrival::WorldLoaded(*this, "mission 0307", false);
    Level_Mission::ShowStart();
}

void Level_catania07::StartMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::StartMission();
}
