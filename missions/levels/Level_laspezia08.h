// Mission 0208: in a storm south of Palmaria a wave washes a marine off the patrol ship's deck;
// the inflatable boat leaves the ship, picks him up and brings him back alongside.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

struct MissionRow;

class Level_laspezia08 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia08";
    // The step that takes the boat back to the ship: the marine is in the boat by then.
    static constexpr int kBackToTheShip = 3;

    engine::Ref<engine::SceneObject> Marine;  // the figure in the water, hidden once picked up

    static std::vector<MissionRow> Table();
    // "Levels/laspezia08": the level with the patrol ship "CAR" lying to, the marine "WP1" in the
    // water and the cut-scene "RescueSequence"; the boat starts beside the ship.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void SetStep(int StepIndex) override;

private:
    void PlaceSceneObjects();
};
