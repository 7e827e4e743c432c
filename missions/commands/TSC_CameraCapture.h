// The "cameracapture" verb: the level's main camera joins the rig, blending from where it was
// into the rig's pose over "for:"; with "-remove" the camera goes back to the level's view.
#pragma once

#include "missions/TSequencerCommand.h"

class TSC_CameraCapture : public TSequencerCommand {
public:
    engine::Vec3 initialPosition{0};
    engine::Quat initialRoration{1, 0, 0, 0};

    void Play() override;
    void FixedUpdate() override;
    void Close() override;
    std::string GetCommandDescription() const override;
};
