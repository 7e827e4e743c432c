// Identifying targets at night: the player taps a target on the screen, the target camera films
// it for 10 s, and the step completes once every target is identified.
#pragma once

#include <vector>

#include "core/LevelStep.h"

namespace engine {
class Camera;
}
class IdentificationTarget;

class LevelStep_NightVisionRec : public LevelStep {
public:
    using LevelStep::LevelStep;
    static constexpr float kTapReach = 0.05f;     // screen fractions from a target's image
    static constexpr float kRecordSeconds = 10;

    std::vector<engine::Ref<IdentificationTarget>> targets;
    float RecoinssanceTimeLeft = 0;  // s of filming left on the current target
    engine::Ref<IdentificationTarget> currentIdentificationTarget;
    bool recording = false;

    // The object's marker joins the targets; an object without one is logged and left out.
    void AddIndentificationTarget(engine::SceneObject* go);
    // Night vision on for the level's main and inner cockpit cameras.
    void Init() override;
    void Update() override;
    // Switches the night vision of the level's main and inner cockpit cameras.
    static void SetNightVision(bool on);

private:
    // This frame's tap in screen fractions from the bottom left, if any.
    static bool ReadTap(engine::Vec2& at);
    static engine::Camera* TapCamera();
    void Choose(IdentificationTarget& target);
};
