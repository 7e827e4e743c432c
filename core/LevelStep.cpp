// The base behaviour of a mission step.
#include "core/LevelStep.h"

#include "cockpit/GUIMessage.h"
#include "cockpit/SingleControlManager.h"
#include "core/Level.h"
#include "core/TextMessageEntity.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

LevelStep::LevelStep() = default;
LevelStep::LevelStep(std::shared_ptr<TextMessageEntity> me, std::string _target)
    : TargetName(std::move(_target)), Message(std::move(me)) {}
LevelStep::~LevelStep() = default;

void LevelStep::Init() {
    if (!TargetGO && !TargetName.empty()) TargetGO.Reset(engine::Runtime::Current().Find(TargetName));
}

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
    if (Level* level = Level::ActiveLevel.get())
        level->StartDisplayCurrentstepMessage(Message ? Message->delay : 0, AudioClipName, 0, Message, nullptr, "");
}

SingleControlManager* LevelStep::retriveEvidenceTarget(const std::string& evidenceTargetName) {
    if (evidenceTargetName.empty()) return nullptr;
    engine::Log::Info("Recupera controllo " + evidenceTargetName);
    Level* level = Level::ActiveLevel.get();
    if (!level) return nullptr;
    auto it = level->SingleControls.find(evidenceTargetName);
    return it == level->SingleControls.end() ? nullptr : it->second.get();
}

SingleControlManager* LevelStep::getEvidenceTarget(const std::string& evidenceTargetName) {
    if (!evidenceTarget) evidenceTarget.Reset(retriveEvidenceTarget(evidenceTargetName));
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

void LevelStep::ResetEvidenceTarget() { evidenceTarget.Reset(); }
