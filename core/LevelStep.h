// Base of the mission steps: one objective of a level, made current in order, prepared by Init,
// checked once per fixed step, done when Accomplished.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class Aircraft;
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

protected:
    // The level's vehicle, or null.
    static Aircraft* Vehicle();
    // Straight-line distance in metres from the vehicle to a scene position.
    static float DistanceFromVehicle(const engine::Vec3& position);
    // Accomplished, then the message bar and the highlight stopped when asked, then the next step.
    void Complete(bool stopBar, bool stopEvidence);
    // Ends the level with the localised text of a key.
    static void Fail(const char* key);
    // The radar altitude rule: above the limit the grace counts down and, once run out, the level
    // ends with "msg_radarfailed"; at or under it the grace is full again. Nothing without a limit.
    void RadarRule(float height, float& timeLeft, float grace);

private:
    std::string missingControl_;  // a name the layout lacked; not looked up again
    bool reportedNoMessage_ = false;
};
