// The "pilot_play" verb: the rig's scripted pilot starts flying from its start pose.
#pragma once

#include "missions/TSequencerCommand.h"

class TSC_PilotPlay : public TSequencerCommand {
public:
    void Play() override;
    std::string GetCommandDescription() const override { return "Play"; }
};
