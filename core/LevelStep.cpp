// The base behaviour of a mission step.
#include "core/LevelStep.h"

#include "cockpit/GUIMessage.h"
#include "cockpit/SingleControlManager.h"
#include "core/Level.h"
#include "core/TextMessageEntity.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

// Drives one objective of a level: its start message, the highlight on a cockpit control, and how
// it ends. Update waits until the message counts as shown, sets Displayed once and starts the
// highlight. The control comes from the active level's SingleControls and is kept, hit or miss,
// until ResetEvidenceTarget. Complete and Fail hand control back to the level, through NextStep or
// GameOver. The level is read from Level::ActiveLevel at each use, and most helpers do nothing
// without one.
LevelStep::LevelStep() = default;
LevelStep::LevelStep(std::shared_ptr<TextMessageEntity> me, std::string _target)
    : TargetName(std::move(_target)), Message(std::move(me)) {}
LevelStep::~LevelStep() = default;

void LevelStep::Init() {
    if (!TargetGO && !TargetName.empty()) TargetGO.Reset(engine::Runtime::Current().Find(TargetName));
}

// Displayed latches, so ShowEvidence runs at most once from here. A message with empty text counts
// as shown at once, while a step without a message waits for the bar to show something.
void LevelStep::Update() {
    if (Displayed) return;
    Level* level = Level::ActiveLevel.get();
    bool barShowing = level && level->GUIMessage && level->GUIMessage->isShowing();
    if (barShowing || (Message && Message->text.empty())) {
        Displayed = true;
        ShowEvidence();
    }
}

void LevelStep::DisplayStartMessage() {
    if (!Message && !reportedNoMessage_) {
        reportedNoMessage_ = true;
        engine::Log::Info("step without a start message: it shows once the message bar shows something");
    }
    if (Level* level = Level::ActiveLevel.get())
        level->StartDisplayCurrentstepMessage(Message ? Message->delay : 0, AudioClipName, 0, Message, nullptr, "");
}

SingleControlManager* LevelStep::retriveEvidenceTarget(const std::string& evidenceTargetName) {
    if (evidenceTargetName.empty()) return nullptr;
    engine::Log::Info("Recupera controllo " + evidenceTargetName);
    Level* level = Level::ActiveLevel.get();
    if (!level) return nullptr;
    // The two layouts of a vehicle (easy and simulation) need not have the same controls.
    auto it = level->SingleControls.find(evidenceTargetName);
    SingleControlManager* found = it == level->SingleControls.end() ? nullptr : it->second.get();
    if (!found) engine::Log::Warning("no control \"" + evidenceTargetName + "\" in this layout: nothing is highlighted");
    return found;
}

// A control already held is returned whatever name is passed, so call ResetEvidenceTarget before
// highlighting a different one.
SingleControlManager* LevelStep::getEvidenceTarget(const std::string& evidenceTargetName) {
    if (evidenceTarget) return evidenceTarget.get();
    // A name that found nothing is not looked up (and reported) again each time.
    if (!evidenceTargetName.empty() && missingControl_ == evidenceTargetName) return nullptr;
    evidenceTarget.Reset(retriveEvidenceTarget(evidenceTargetName));
    if (!evidenceTarget) missingControl_ = evidenceTargetName;
    return evidenceTarget.get();
}

void LevelStep::ShowEvidence() {
    if (!Message || Message->evidenceVerb.empty()) return;
    if (SingleControlManager* c = getEvidenceTarget(Message->evidenceTargetName)) {
        c->sceneObject().SetActive(true);
        c->Evidence(Message->evidenceVerb);
    }
}

void LevelStep::StopEvidence() {
    if (!Message || Message->evidenceVerb.empty()) return;
    if (SingleControlManager* c = getEvidenceTarget(Message->evidenceTargetName)) c->StopEvidence();
}

// Clears the remembered miss as well as the control; otherwise a name that failed once would keep
// giving null.
void LevelStep::ResetEvidenceTarget() {
    evidenceTarget.Reset();
    missingControl_.clear();
}

Aircraft* LevelStep::Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

float LevelStep::DistanceFromVehicle(const engine::Vec3& position) {
    Aircraft* a = Vehicle();
    return a ? engine::Distance(a->transform().position(), position) : 0;
}

// NextStep comes last because it moves the level on, while the bar and the highlight stopped
// before it still belong to this step.
void LevelStep::Complete(bool stopBar, bool stopEvidence) {
    Accomplished = true;
    Level* level = Level::ActiveLevel.get();
    if (stopBar && level && level->GUIMessage) level->GUIMessage->Stop();
    if (stopEvidence) StopEvidence();
    if (level) level->NextStep();
}

void LevelStep::Fail(const char* key) {
    if (Level* level = Level::ActiveLevel.get()) level->GameOver(engine::Localization::Get(key));
}

// The caller owns timeLeft between calls. It is tested before it is reduced, so the failure comes
// one call after it drops below zero: at 0.01 with a 0.02 s step it becomes -0.01, and the next
// call above the limit fails. A height equal to AltLimit is still allowed.
void LevelStep::RadarRule(float height, float& timeLeft, float grace) {
    if (AltLimit <= 0) return;
    if (height <= AltLimit) {
        timeLeft = grace;
        return;
    }
    if (timeLeft < 0) {
        Fail("msg_radarfailed");
        return;
    }
    timeLeft -= engine::Time::deltaTime();
}
