// Free flight 0204a: the AB 212 lifts off the destroyer's deck off Lerici and flies inland to the
// helicopter apron "LND" of the Luni airfield, to land beside it.
#pragma once

#include <vector>

#include "core/Level_FreeFlight.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_laspezia04a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/laspezia04a";

    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission
    engine::Ref<engine::SceneObject> LND;                  // the apron's spot

    static std::vector<MissionRow> Table();
    // "Levels/laspezia04a": the level with the destroyer at its station and the apron's spot.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
