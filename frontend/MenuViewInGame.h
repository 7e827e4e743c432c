// The in-level page: the flight controls' page and its map mode.
#pragma once

#include "frontend/MenuView.h"

class MenuViewInGame : public MenuView {
public:
    // Toggles the in-level map: the head-up view as a corner inset, hidden controls and the
    // autopilot flying while it is open.
    void Map();
};
