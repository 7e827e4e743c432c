// Mission 0104: the HAR and its wingman fly in formation from Grottaglie over the Mar Piccolo;
// there the wingman peels off for home and the player lands on the carrier in the gulf.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

class pianrit;
class TrajectoryControllerAircraft;
struct MissionRow;

class Level_taranto04 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto04";
    static constexpr float kWingmanSpeed = 150;  // m/s on its own way home

    engine::Ref<engine::SceneObject> Wingman2;  // the wingman's aircraft, placed by the formation
    engine::Ref<::pianrit> pianrit;             // the formation frame the wingman flies in

    static std::vector<MissionRow> Table();
    // "Levels/taranto04": the level with its start in flight, the waypoint "WP1" over the Mar
    // Piccolo, the carrier at its station and the wingman with its way home.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
    void SetStep(int StepIndex) override;

    // The wingman's own path follower, switched off while it flies in formation.
    TrajectoryControllerAircraft* WingmanController() const;

private:
    void SetUpWingman();
    void ReleaseWingman();
};
