// Mission 0306: the AB 212 lifts off the destroyer's deck in the gulf of Catania, flies ashore to
// Fontanarossa and lands on the helicopter apron's spot "LND".
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_catania06 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania06";

    engine::Ref<engine::SceneObject> pad;                  // the spot "LND" on the apron
    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
