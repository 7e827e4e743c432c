// A buoy gate of the boat regatta: a trigger between two buoys that tells the active level a
// vessel passed it.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

class GateShip : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Missions/GateShip";
    static constexpr float kWidth = 40;  // m between the buoys

    void OnTriggerEnter(engine::Collider& other) override;
    // A vessel went through: "GatePass" with this gate to the active level while playing.
    void Passed();

    // Two buoys across the gate's x axis and the trigger between them.
    static void RegisterTemplate();
};
