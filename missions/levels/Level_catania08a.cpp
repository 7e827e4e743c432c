// Free flight 0308a's table and start outside the port of Catania; its lines are those of the
// destroyer's return to Taranto.
#include "missions/levels/Level_catania08a.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/BerthArrival.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

// The berth arrival runs here on the free-flight base, with the table taken without a mission key;
// each override after Awake does its own placing or berth work before calling the base.
std::vector<MissionRow> Level_catania08a::Table() { return BerthArrival::Table(); }

void Level_catania08a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania08a>(); });
}

void Level_catania08a::Awake() {
    BerthArrival::Prepare(*this);
    Level_FreeFlight::Awake();
    // A false result skips Build, so the table's steps are never made.
    if (!BerthArrival::SetUp(*this, CataniaPlaces::kHomecomingStart)) return;
    MissionTable::Build(*this, Table());
}

void Level_catania08a::InitMission() {
    // StartMission makes the same call again, so the start pose is renewed there after whatever
    // happened since the intro set-up.
    MissionPattern::PlaceAtStartPose(*this);
    Level_FreeFlight::InitMission();
}

void Level_catania08a::ShowStart() {
    BerthArrival::WorldLoaded(*this, "free flight 0308a", true);
    Level_FreeFlight::ShowStart();
}

void Level_catania08a::StartMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_FreeFlight::StartMission();
}
