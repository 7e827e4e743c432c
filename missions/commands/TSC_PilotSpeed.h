// The "pilot_speed" verb: the scripted pilot's throttle works toward a forward speed of "value"
// m/s; a newer pilot_speed takes over, and one with "-remove" only ends the older.
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class ScriptPilot;

class TSC_PilotSpeed : public TSequencerCommand {
public:
    engine::Ref<ScriptPilot> scriptPilot;

    static constexpr float kThrottleRate = 0.5f;  // throttle per second
    static constexpr float kTolerance = 1;        // m/s

    void Start() override;
    void Play() override;
    void FixedUpdate() override;
    std::string GetCommandDescription() const override;
};
