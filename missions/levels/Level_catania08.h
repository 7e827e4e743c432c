// Mission 0308: the jump jet comes in over the gulf of Catania to the carrier steaming out to
// sea and lands on her deck.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

struct MissionRow;

class Level_catania08 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania08";
    static constexpr float kStartSpeed = 140;  // m/s

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
