// Mission 0103: the AB 212 lifts off from the naval helicopter spot on the shore of the Mar
// Grande and flies out to the carrier in the gulf to land on its deck.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOff;
struct MissionRow;

class Level_taranto03 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto03";
    // The spot on the shore, in the scene around Grottaglie, and the heading it faces; a start
    // marker "l_ident" on the carrier's ship would take its place.
    static inline const engine::Vec3 kFixedStart{-12891.5f, 11.5f, -7592.7f};
    static constexpr float kFixedHeading = -90;

    LevelStep_TakeOff* step_takeoff = nullptr;  // owned by Steps; set up early by InitMission
    engine::Ref<engine::SceneObject> spot;      // the pad the helicopter stands on at the start

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;

private:
    void AddShoreSpot();
};
