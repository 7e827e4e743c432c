// Choosing a replay camera by name.
#include "missions/commands/TSC_ChangeReplayCamera.h"

#include "core/Level_Replay.h"
#include "missions/ReplayCamera.h"

bool TSC_ChangeReplayCamera::ReadParameters() {
    TSC_replaycamerat = ParameterText("replaycamera").value_or("");
    return true;
}

void TSC_ChangeReplayCamera::Play() {
    TSequencerCommand::Play();
    // Only the replay levels keep a list of replay cameras.
    auto* level = dynamic_cast<Level_Replay*>(ActiveLevel());
    if (level && !TSC_replaycamerat.empty())
        for (size_t i = 0; i < level->replayCameras.size(); ++i)
            if (ReplayCamera* cam = level->replayCameras[i].get(); cam && cam->ReplayCameraName == TSC_replaycamerat) {
                level->SetReplayCamera(static_cast<int>(i));
                break;
            }
    Close();
}
