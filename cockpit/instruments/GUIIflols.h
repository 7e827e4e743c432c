// The carrier landing lights: high, on the glide path or low, shown only on a gear-down
// approach within 6 km of the landing aid and roughly in line with it.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

class GUIIflols : public engine::Behaviour {
public:
    static constexpr float kRange = 6000;         // m from the landing aid
    static constexpr float kMaxOffAxis = 20;      // degrees either side
    static constexpr float kLowBelow = 2.5f;      // degrees of glide angle
    static constexpr float kHighAbove = 5;        // degrees of glide angle

    std::array<std::string, 4> Iflols{};
    std::array<std::string, 4> SpriteIFLOLS{"IFLOLS_0", "IFLOLS_1", "IFLOLS_2", "IFLOLS_3"};
    int iflolsState = -1;

    struct Approach {
        bool hasAid = false;
        bool gearDown = false;
        bool inFlight = false;
        float distance = 0;  // m to the aid
        float hAngle = 0;    // degrees off the approach line, signed
        float vAngle = 0;    // degrees above the aid
    };
    // -1 no lights, 0 high, 1 on the path, 2 low.
    static int State(const Approach& a);

    GUIIflols();
    void OnEnable() override;
    void OnDisable() override;
    void updateGUI();
};
