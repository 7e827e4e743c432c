// Special scene: a take-off from the road "Street" beside the airport "ARP1", then a free flight.
#pragma once

#include "core/Level_Replay.h"

class Level_StreetTakeoff : public Level_Replay {
public:
    static constexpr float kRoadSide = 250;  // m from the runway's line, where no marked road is

    void Awake() override;
};
