// Mission 0207: a storm over the Ligurian sea. The F-35 comes in from the coast while a
// cut-scene shows the carrier pitching in the swell, then lands on its deck.
#pragma once

#include <vector>

#include "core/Level_Mission.h"

struct MissionRow;

class Level_laspezia07 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia07";
    // The first step after the cut-scene: the controls, hidden since the start, are back by then.
    static constexpr int kAfterCutScene = 2;

    static std::vector<MissionRow> Table();
    // "Levels/laspezia07": the level with its start in flight off the mouth of the Magra, the
    // carrier at its station south of Palmaria and the cut-scene "anim1".
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
    void SetStep(int StepIndex) override;
};
