// The distance to the navigation target in nautical miles, once a second; blank without a target.
#pragma once

#include "cockpit/instruments/GUIRefreshRoutine.h"

class GUIDistance : public GUIRefreshRoutine {
public:
    GUIDistance() : GUIRefreshRoutine(1) {}

    void Refresh() override;
};
