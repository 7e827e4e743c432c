// Free flight 0302a: through a storm, the EH101 leaves the carrier off Catania and lands beside
// the spot "LND2" on Fontanarossa's helicopter apron.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_catania02a : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania02a";

    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission
    engine::Ref<engine::SceneObject> pad;                  // "LND2"

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
