// Free flight 0308a: the sail training ship comes in from the gulf of Catania to the naval pier
// and moors there.
#pragma once

#include <vector>

#include "core/Level_FreeFlight.h"

struct MissionRow;

class Level_catania08a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/catania08a";

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void ShowStart() override;
    void StartMission() override;
};
