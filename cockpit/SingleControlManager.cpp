// The tutorial highlight of an on-screen control.
#include "cockpit/SingleControlManager.h"

#include "engine/Time.h"

void SingleControlManager::Evidence(const std::string& verb) {
    if (isEvidence && EvidenceVerb == verb) return;
    isEvidence = true;
    EvidenceVerb = verb;
    evidenceTime = 0;
}

void SingleControlManager::StopEvidence() {
    if (!isEvidence) return;
    isEvidence = false;
    EvidenceVerb.clear();
    evidenceTime = 0;
}

void SingleControlManager::Update() {
    if (isEvidence) evidenceTime += engine::Time::unscaledDeltaTime();
}
