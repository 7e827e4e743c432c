// Mission 0201: the carrier leaves her berth at the La Spezia arsenal behind the guide ship,
// down the gulf and out through the breakwater into the Ligurian sea. She starts moored; the
// guide ship speeds up once she is clear of the breakwater.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

class TrajectoryControllerSimple;
struct MissionRow;

class Level_laspezia01 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia01";
    static constexpr size_t kAwayStep = 2;  // the step that moves away from the berth

    engine::Ref<TrajectoryControllerSimple> GuideTrjCtrl;  // the guide ship's path follower

    static std::vector<MissionRow> Table();
    // "Levels/laspezia01": the level with its start values and scripts, the waypoint "WP1" off
    // the gulf and the cut-scenes; the berth at the arsenal's dock point "DK1" and the guide ship
    // "PIL" are set up with the intro, once the harbour has loaded.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
    void SetStep(int StepIndex) override;
};
