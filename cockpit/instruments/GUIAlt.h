// The altitude in feet on a label ("#,##0") or a cockpit text mesh ("0"), twice a second.
#pragma once

#include "cockpit/instruments/GUIRefreshRoutine.h"

class GUIAlt : public GUIRefreshRoutine {
public:
    GUIAlt() : GUIRefreshRoutine(0.5f) {}

    void Refresh() override;
};
