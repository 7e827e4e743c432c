// The radar exposure light: off without an altitude limit, green below it, red above it.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

class GUIIls : public engine::Behaviour {
public:
    std::array<std::string, 4> ILS{};
    std::array<std::string, 4> SpriteILS{"RADAR_0", "RADAR_1", "RADAR_2", "RADAR_3"};
    int ilsState = 0;

    GUIIls();
    void OnEnable() override;
    void OnDisable() override;
    void updateGUI();
};
