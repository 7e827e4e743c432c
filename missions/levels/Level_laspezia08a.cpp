// Free flight 0208a's table, harbour and start.
#include "missions/levels/Level_laspezia08a.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/BerthArrival.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"

namespace {

// In the north-west of the gulf, 1.3 km south of the arsenal's naval pier, heading up to it.
constexpr SeaScenery::Place kStart{44.0880, 9.8330, 347};

}  // namespace

std::vector<MissionRow> Level_laspezia08a::Table() { return BerthArrival::Table(); }

void Level_laspezia08a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia08a>(); });
}

void Level_laspezia08a::Awake() {
    BerthArrival::Prepare(*this);
    Level_FreeFlight::Awake();
    if (!BerthArrival::SetUp(*this, kStart)) return;
    MissionTable::Build(*this, Table());
}

void Level_laspezia08a::InitMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_FreeFlight::InitMission();
}

void Level_laspezia08a::StartMission() {
    BerthArrival::MarkTheBerth(*this, "free flight 0208a");
    MissionPattern::PlaceAtStartPose(*this);
    Level_FreeFlight::StartMission();
}
