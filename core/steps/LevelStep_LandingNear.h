// A landing goal: spend two seconds in all landed within Distance of a marked object.
#pragma once

#include "core/LevelStep.h"

class LevelStep_LandingNear : public LevelStep {
public:
    using LevelStep::LevelStep;
    engine::Ref<engine::SceneObject> LandingNearTarget;
    float timeleft = 2;  // landed time still needed inside the circle, s; never reset

    // Starts the target's marker smoke.
    void Init() override;
    void Update() override;
};
