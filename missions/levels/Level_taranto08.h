// Mission 0108: the destroyer comes home through the Mar Grande to its berth at the naval pier
// and moors there.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

struct MissionRow;

class Level_taranto08 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto08";

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
};
