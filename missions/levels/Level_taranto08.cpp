// Mission 0108's table, harbour and start.
#include "missions/levels/Level_taranto08.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/BerthArrival.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

namespace {

// Inside the Mar Grande, 2 km south-south-west of the naval station, heading up the west side of
// its first pier, where the berth "DK1" lies.
constexpr SeaScenery::Place kStart{40.4300, 17.1880, 25};

}  // namespace

std::vector<MissionRow> Level_taranto08::Table() { return BerthArrival::Table(); }

void Level_taranto08::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto08>(); });
}

void Level_taranto08::Awake() {
    BerthArrival::Prepare(*this);
    Level_Mission::Awake();
    if (!BerthArrival::SetUp(*this, kStart)) return;
    MissionTable::Build(*this, Table());
}

void Level_taranto08::InitMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::InitMission();
}

void Level_taranto08::StartMission() {
    BerthArrival::MarkTheBerth(*this, "mission 0108");
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::StartMission();
}
