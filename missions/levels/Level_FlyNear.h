// Challenge: pass as close as possible to a point in the sky before the time is up; the closest
// distance counts.
#pragma once

#include "core/Level_Challenge.h"
#include "engine/Ref.h"

class Level_FlyNear : public Level_Challenge {
public:
    static constexpr float kTimeLimit = 180;  // s
    static constexpr float kPointHeight = 500;  // m over the airport

    engine::Ref<engine::SceneObject> targetWPT1;  // the point, from the template

    void Awake() override;
    void Update() override;
    float ChallengeValue() const override { return Score; }
};
