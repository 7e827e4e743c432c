// Mission 0107: the inflatable boat leaves the destroyer lying to off the Cheradi islands, picks
// up two men from the water one after the other and brings them back to the ship.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

struct MissionRow;

class Level_taranto07 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/taranto07";

    engine::Ref<engine::SceneObject> LB1, LB2;  // the men in the water

    static std::vector<MissionRow> Table();
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void SetStep(int StepIndex) override;

private:
    void PlaceSceneObjects();
    void SetStartBesideTheShip();
    // The man is in the boat now: his figure leaves the water.
    static void PickedUp(engine::SceneObject* man);
};
