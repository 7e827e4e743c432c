// Mission 0203: the F35 and its wingman come in from the sea in formation and film the La Spezia
// naval arsenal twice, the second pass from further out.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

class pianrit;
struct MissionRow;

class Level_laspezia03 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia03";
    static constexpr float kStartSpeed = 160;  // m/s

    engine::Ref<engine::SceneObject> Wingman2;  // the wingman's aircraft, placed by the formation
    engine::Ref<::pianrit> pianrit;             // the formation frame the wingman flies in

    static std::vector<MissionRow> Table();
    // "Levels/laspezia03": the level with its start in flight over the sea, heading for the
    // arsenal "WP1", and the wingman in formation.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;

private:
    void SetUpFormation();
};
