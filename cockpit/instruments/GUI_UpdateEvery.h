// Base of the periodic readouts: refreshed at once when enabled, then five times a second on
// scaled time (so they stand still while the game is paused), instead of every frame.
#pragma once

#include "core/utilities/UpdateEveryBase.h"

class GUI_UpdateEvery : public UpdateEveryBase {
public:
    // Refreshes at once, outside the schedule (a page that opens over the flight).
    void UpdateNow() { UpdateEvery(); }
};
