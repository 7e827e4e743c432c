// The overlay page "GameIntro" over the intro and final sequences; its skip button ends them.
#pragma once

#include "frontend/MenuView.h"

class MenuViewGameIntro : public MenuView {
public:
    // Stops every sequencer of the scene; each tells its target the sequence ended.
    void StartMission();
};
