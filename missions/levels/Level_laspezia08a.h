// Free flight 0208a: the sail training ship comes in from the gulf of La Spezia to her berth at
// the arsenal's naval pier and moors there, as the destroyer does at Taranto.
#pragma once

#include <vector>

#include "core/Level_FreeFlight.h"

struct MissionRow;

class Level_laspezia08a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/laspezia08a";

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
};
