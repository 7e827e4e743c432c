// Mission 0307: the destroyer comes in from the gulf of Catania through the harbour mouth to her
// berth on the naval pier and moors there.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

struct MissionRow;

class Level_catania07 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania07";

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void ShowStart() override;
    void StartMission() override;
};
