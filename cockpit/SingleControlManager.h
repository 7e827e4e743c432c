// One on-screen control of the level's layout, with the tutorial highlight that points at it.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class SingleControlManager : public engine::Behaviour {
public:
    bool isEvidence = false;   // a highlight runs
    std::string EvidenceVerb;  // the verb highlighted ("up", "down" ...)
    float evidenceTime = 0;    // real seconds since the highlight started

    // Starts the highlight for the verb; the same verb again changes nothing, another restarts it.
    void Evidence(const std::string& verb);
    // Ends a running highlight; the control shows as normal again.
    void StopEvidence();

    void Update() override;
};
