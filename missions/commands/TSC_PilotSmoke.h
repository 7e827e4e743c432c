// The "pilot_smoke" verb: the rig's first smoke trail plays when "value" is not 0, else stops.
#pragma once

#include "missions/TSequencerCommand.h"

class TSC_PilotSmoke : public TSequencerCommand {
public:
    void Play() override;
    std::string GetCommandDescription() const override { return "Smoke"; }
};
