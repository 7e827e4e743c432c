// A cinematic in the middle of a mission: the vehicle on autopilot, the controls off and the level
// clock stopped while a sequence of the level holds the main camera; afterwards everything is put
// back, or, as the last step, the level wins straight away.
#pragma once

#include <cstdint>

#include "core/LevelStep.h"

class TSequencerManager;

class LevelStep_Sequence : public LevelStep {
public:
    using LevelStep::LevelStep;

    engine::Ref<TSequencerManager> sequenceManager;
    engine::Ref<engine::SceneObject> originalParent;  // the main camera's parent object before
    engine::Vec3 originalPosition{0}, originalEuler{0};
    float originalNearClipPlane = 0, originalFarClipPlane = 0;
    uint32_t originalCullingMask = 0;
    int originalView = 0;
    bool originalCameraTouch = false;

    // The sequence under the active level's object named sequenceName (inactive ones included).
    void SetTSequenceManager(const std::string& sequenceName);
    void Init() override;
    void Update() override;
    // The caption in the footer bar; counts as shown at once, with or without a caption.
    void DisplayStartMessage() override;
    void CloseStep();
};
