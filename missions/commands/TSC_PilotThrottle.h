// The "pilot_throttle" verb: the scripted pilot's throttle runs to "value" over "for:".
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class ScriptPilot;

class TSC_PilotThrottle : public TSequencerCommand {
public:
    float startValue = 0;
    engine::Ref<ScriptPilot> scriptPilot;

    void Start() override;
    void Play() override;
    void FixedUpdate() override;
    void Close() override;
    std::string GetCommandDescription() const override;
};
