// Mission 0205: the EH101, back from a patrol over the Ligurian sea, meets the carrier steaming out
// of the gulf of La Spezia south of Palmaria and lands on its deck.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

struct MissionRow;

class Level_laspezia05 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia05";
    static constexpr float kStartSpeed = 35;  // m/s: cruising in toward the carrier (over 30 the intro flies it on)

    static std::vector<MissionRow> Table();
    // "Levels/laspezia05": the level with its start in flight ahead of the carrier and the
    // carrier at its station outside the gulf.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
