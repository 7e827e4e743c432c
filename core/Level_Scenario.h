// Free roaming of a scenario without recording: one endless step that only the player or a crash
// ends.
#pragma once

#include "core/Level.h"

class Level_Scenario : public Level {
public:
    void Awake() override;
};
