// Free flight 0303a: the inflatable boat leaves the port basin by Catania's naval pier, runs out
// through the harbour mouth and down to a point off the Plaia beach.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

struct MissionRow;

class Level_catania03a : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania03a";

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
};
