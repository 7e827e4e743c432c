// Mission 0106: at night the EH101 lifts off the carrier, flies to a ship lying stopped in the
// gulf, identifies the three launches beside it through the night-vision view and comes back to
// the carrier, whose lead-in lights are switched on for it.
#pragma once

#include <string>
#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOffCarrierTaxi;
class TargetTag;
struct MissionRow;

class Level_taranto06 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto06";

    // The launches to identify, hidden until the identification starts.
    engine::Ref<engine::SceneObject> lan1, lan2, lan3;
    // The carrier's lead-in lights, switched on for the way back.
    engine::Ref<engine::SceneObject> lans;
    // The ship's marker, taken away once the launches are to be found.
    engine::Ref<TargetTag> SHPTargetTag;
    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    // The mission's steps; the identification step's targets are the three launches.
    static std::vector<MissionRow> Table(const std::vector<engine::Ref<engine::SceneObject>>& launches);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void SetStep(int StepIndex) override;

private:
    void PlaceSceneObjects();
    void AddLeadInLights();
};
