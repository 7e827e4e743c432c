// The in-level page: the flight controls' page and its map mode.
#pragma once

#include "frontend/MenuView.h"

class MenuViewInGame : public MenuView {
public:
    // Toggles the in-level map: the head-up view and hidden controls while it is open.
    void Map();
};
