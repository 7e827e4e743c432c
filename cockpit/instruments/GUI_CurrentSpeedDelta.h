// The acceleration bar beside the speed tape: grows up from its start line while the vehicle
// speeds up and down while it slows.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Widget;
}

class GUI_CurrentSpeedDelta : public GUI_UpdateEvery {
public:
    engine::Ref<engine::Widget> sprite;
    engine::Vec2 startPosition{0};
    float maxLenght = 50;
    float scale = 100;  // m/s per s of a full bar

    void Awake() override;
    void UpdateEvery() override;
};
