// In-flight refuelling: within Distance of the target the tanker appears on the player's course;
// its contact locks the vehicle behind it, and 12 s later the vehicle flies on with full tanks.
#pragma once

#include "core/LevelStep.h"

class LevelStep_Refuel : public LevelStep {
public:
    using LevelStep::LevelStep;
    float refuelingLeft = 12;  // s of contact still to go
    bool refueling = false;
    bool instantiated = false;                 // the tanker exists (made once)
    engine::Ref<engine::SceneObject> E767;     // the tanker's model under TargetGO

    void Update() override;
    // The tanker's contact: the vehicle locks behind it. Once per step; before the tanker exists
    // there is nothing to lock to.
    void StartRefueling();

private:
    void MakeTanker(Aircraft& vehicle);
};
