// Free flight 0205a: the inflatable boat runs from the cove of Le Grazie across the gulf of La
// Spezia, inside the breakwater, to the destroyer "CAR" lying at anchor.
#pragma once

#include <vector>

#include "core/Level_FreeFlight.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

struct MissionRow;

class Level_laspezia05a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/laspezia05a";

    engine::Ref<engine::SceneObject> CAR;  // the destroyer at anchor

    static std::vector<MissionRow> Table();
    // "Levels/laspezia05a": the level with the boat's start in the cove and the ship at anchor.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};
