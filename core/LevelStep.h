// Base of the mission steps: one objective of a level, made current in order, prepared by Init,
// checked once per fixed step, done when Accomplished.
#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class SingleControlManager;
class TextMessageEntity;

class LevelStep {
public:
    LevelStep();
    LevelStep(std::shared_ptr<TextMessageEntity> me, std::string _target);
    virtual ~LevelStep();

    engine::Ref<engine::SceneObject> TargetGO;
    std::string TargetName;
    float Distance = 0;
    float AltLimit = 0;  // 0 or less: none
    std::string MessageBriefing;
    std::string AudioClipName;
    bool Displayed = false;     // the start message has appeared
    bool Accomplished = false;  // done; a step reached in this state is skipped
    std::shared_ptr<TextMessageEntity> Message;
    engine::Ref<SingleControlManager> evidenceTarget;

    // Prepares the step when it becomes current: finds TargetGO by TargetName when unset.
    virtual void Init();
    // The step's condition, once per fixed step while current; the base marks the message shown.
    virtual void Update();
    // Starts the level's message routine for this step's message.
    virtual void DisplayStartMessage();
    virtual SingleControlManager* retriveEvidenceTarget(const std::string& evidenceTargetName);

    // The highlight of the message's control; nothing without a message, a verb or the control.
    void ShowEvidence();
    void StopEvidence();
    // The control to highlight, looked up once: a name the layout lacks gives null (logged once).
    SingleControlManager* getEvidenceTarget(const std::string& evidenceTargetName);
    void ResetEvidenceTarget();

private:
    std::string missingControl_;  // a name the layout lacked; not looked up again
    bool reportedNoMessage_ = false;
};
