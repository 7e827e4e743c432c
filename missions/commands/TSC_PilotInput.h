// The "pilot_input" verb: the scripted pilot's pitch, roll and yaw inputs ease toward "position";
// with "limit" they fade out over the last 15° of that much turning and the line closes there.
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class ScriptPilot;

class TSC_PilotInput : public TSequencerCommand {
public:
    engine::Quat lastRotation{1, 0, 0, 0};
    float angleElapsed = 0;  // degrees turned since play
    engine::Ref<ScriptPilot> scriptPilot;
    float TSC_limit = 0;  // degrees; 0 = none

    static constexpr float kFade = 15;   // degrees before the limit where the inputs fade out
    static constexpr float kDone = 0.1f;  // degrees left that count as arrived

    void Start() override;
    void Play() override;
    void FixedUpdate() override;
    void Close() override;
    std::string GetCommandDescription() const override;

protected:
    bool ReadParameters() override;
};
