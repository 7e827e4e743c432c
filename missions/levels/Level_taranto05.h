// Mission 0105: the AB 212 lifts off the destroyer's deck in the gulf, flies to a ship lying
// stopped with a man hurt aboard, lands on its deck aft, takes him on and brings him back to the
// destroyer.
#pragma once

#include <string>
#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_taranto05 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto05";

    engine::Ref<engine::SceneObject> lnd1;  // the landing spot on the ship's deck
    engine::Ref<engine::SceneObject> SHP1;  // the man to take on, on the ship's deck
    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    // The mission's steps; the landing on the ship is judged at `spot`.
    static std::vector<MissionRow> Table(const engine::Ref<engine::SceneObject>& spot);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;

private:
    void PlaceSceneObjects();
};
