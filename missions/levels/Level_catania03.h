// Mission 0303: the destroyer sails from off the port of Catania to intercept a ship crossing
// the gulf toward Augusta. Once the destroyer has closed on her she is ordered to stop turning
// onto her route and holds her course while the destroyer comes alongside.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

class TrajectoryControllerSimple;
struct MissionRow;

class Level_catania03 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania03";
    static constexpr const char* kShipName = "SHP";
    static constexpr size_t kHoldCourseStep = 1;  // the step from which the ship holds her course
    static constexpr float kShipSpeed = 7;        // m/s, about 14 kn
    static constexpr float kShipLength = 72;      // m

    engine::Ref<TrajectoryControllerSimple> shp;  // the intercepted ship's path follower

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void SetStep(int StepIndex) override;

private:
    void PlaceShip();
};
