// The "changereplaycamera" verb: during a replay, the replay camera of the given name takes over.
#pragma once

#include <string>

#include "missions/TSequencerCommand.h"

class TSC_ChangeReplayCamera : public TSequencerCommand {
public:
    std::string TSC_replaycamerat;  // the ReplayCameraName looked for

    void Play() override;
    std::string GetCommandDescription() const override { return "Change Replay Camera"; }

protected:
    bool ReadParameters() override;
};
