// Mission 0304: the F-35 and its wingman take off from Fontanarossa, fly out to the destroyer
// on patrol in the gulf of Catania and come back for an airliner parked on the airfield's apron
// whose flight nobody filed; as the jets close in it takes off, and the player intercepts it and
// flies alongside to identify it.
#pragma once

#include <string>
#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

class LevelStep_TakeOff;
class pianrit;
class TrajectoryControllerAircraft;
struct MissionRow;

class Level_catania04 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania04";
    static constexpr int kInterceptStep = 3;
    static constexpr float kG767Speed = 250;  // m/s once it is sent off

    engine::Ref<engine::SceneObject> G767;      // the parked airliner the steps call "ID1"
    engine::Ref<engine::SceneObject> Wingman2;  // the wingman's aircraft, placed by the formation
    LevelStep_TakeOff* step_takeoff = nullptr;  // owned by Steps; set up early by InitMission
    engine::Ref<::pianrit> pianrit;             // the formation frame the wingman flies in

    // The mission's steps; the take-off starts at the airport's marker "l_ident".
    static std::vector<MissionRow> Table(const std::string& airport);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void SetStep(int StepIndex) override;

    // The airliner's path follower; null without the airliner.
    TrajectoryControllerAircraft* G767Controller() const;

private:
    void PlaceDestroyer();
    void ParkG767(const std::string& airport);
    void StandG767OnApron();
    void SetUpFormation();
    // Sends the parked airliner off along its path.
    void startG767();
};
