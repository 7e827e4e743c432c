// Challenge: land at the airport and stop as short as possible; the distance from the runway end
// behind the vehicle to the farthest point of its roll counts.
#pragma once

#include "core/Level_Challenge.h"
#include "engine/Ref.h"

class Level_ShortLanding : public Level_Challenge {
public:
    static constexpr float kMinRoll = 20;     // m rolled before the distance counts
    static constexpr float kAwayFromEnd1 = 10;  // m farther from end 1 than at the touchdown

    float touchDistance1 = 0, touchDistance2 = 0;  // from the two runway ends at the touchdown
    bool touchedDown = false;
    engine::Ref<engine::SceneObject> runwayStart1, runwayStart2;

    void Awake() override;
    void Update() override;
    float ChallengeValue() const override { return Score; }

private:
    bool FindRunwayEnds();
};
