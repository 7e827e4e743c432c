// Free flight 0103a: the AB 212 lifts off from Grottaglie's helicopter spot and flies to the
// naval arsenal's pad "LND" on the Mar Piccolo to land beside it.
#pragma once

#include <string>
#include <vector>

#include "core/Level_FreeFlight.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOff;
struct MissionRow;

class Level_taranto03a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/taranto03a";

    LevelStep_TakeOff* step_takeoff = nullptr;  // owned by Steps; set up early by InitMission
    engine::Ref<engine::SceneObject> pad;       // "LND"

    static std::vector<MissionRow> Table(const std::string& airport);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;

private:
    void AddPad();
};
