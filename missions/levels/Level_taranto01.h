// Mission 0101: the destroyer leaves its berth at the Mar Grande naval pier behind the guide
// ship, out through the channel by Capo San Vito into the gulf. It starts moored with every
// control hidden; the controls come back once the lines are off and the ship has been shown.
#pragma once

#include <string>
#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

class TrajectoryControllerSimple;
struct MissionRow;

class Level_taranto01 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto01";
    static constexpr const char* kGuideName = "PIL";
    static constexpr size_t kAwayStep = 2;  // the step that moves away from the berth

    engine::Ref<TrajectoryControllerSimple> GuideTrjCtrl;  // the guide ship's path follower
    // The controls that were showing when the mission started, hidden until step 2.
    std::vector<engine::Ref<engine::SceneObject>> controlsToManage;

    static std::vector<MissionRow> Table();
    // "Levels/taranto01": the level with its start values and scripts, the waypoint "WP1" and the
    // cut-scenes; the berth at the naval station's dock point "DK1" and the guide ship "PIL"
    // waiting to lead the way out are set up with the intro, once the harbour has loaded.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
    void SetStep(int StepIndex) override;

private:
    void HideControls();
    void RestoreControls();
    engine::Ref<engine::SceneObject> mapButton_, timeAcc_;
};
