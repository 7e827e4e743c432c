// Mission 0204: a yacht has run onto the sand bar at the mouth of the Magra and two marines have
// carried her skipper ashore. The EH101 lifts off at Luni, flies down to the beach, lands beside
// them, takes them aboard and heads back towards the airfield.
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

class Level_laspezia04 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia04";
    // The helicopter's spot on the airfield, in the scene around Luni, and the heading it faces.
    static inline const engine::Vec3 kFixedStart{-324.2f, 9.6f, -539.1f};
    static constexpr float kFixedHeading = 135;
    // The first step after the opening cut-scene: the controls, hidden since the start, are back.
    static constexpr int kAfterCutScene = 2;
    static constexpr int kAboard = 6;  // the rescue cut-scene: the marines climb in

    engine::Ref<engine::SceneObject> Marine1, Marine2;  // the marines waiting on the beach
    LevelStep_TakeOff* step_takeoff = nullptr;          // owned by Steps; set up by InitMission

    static std::vector<MissionRow> Table();
    // "Levels/laspezia04": the level with its scripts, the waypoint "WP1" over the mouth of the
    // Magra, the landing spot "LND3" on the beach, the yacht "SHP1" aground, the marines and the
    // cut-scenes "anim1", "seq1" and "RescueSequence".
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
    void SetStep(int StepIndex) override;

private:
    void PlaceSceneObjects();
    void SetOnTheBeach();
    engine::Ref<engine::SceneObject> spot_, yacht_;
};
