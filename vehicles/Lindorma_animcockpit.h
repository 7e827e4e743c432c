// The sail training ship's cockpit model: its sails follow the ship's sail state.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "vehicles/eGearState.h"

namespace engine {
class SceneObject;
}

class Lindorma_animcockpit : public engine::Behaviour {
public:
    eGearState Vele = eGearState::UP;  // the last sail state seen
    std::array<engine::Ref<engine::SceneObject>, 4> V2;  // the low-detail sail objects V2_1 … V2_4
    bool lowModel = false;

    void OnEnable() override;
    void Update() override;
    void SetLandingGearDown();
    void SetLandingGearUp();

private:
    void ShowSails(bool visible);
};
