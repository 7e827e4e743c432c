// The "pilot_stop" verb: the rig's scripted pilot freezes and every smoke on the rig pauses.
#pragma once

#include "missions/TSequencerCommand.h"

class TSC_PilotStop : public TSequencerCommand {
public:
    void Play() override;
    std::string GetCommandDescription() const override { return "Play"; }
};
