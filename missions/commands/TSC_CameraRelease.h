// The "camerarelease" verb: the main camera goes back to the chase rig, blending from the
// sequence rig's pose over "for:", and the level's current view is set again at the close.
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_CameraRelease : public TSequencerCommand {
public:
    engine::Vec3 initialPosition{0};
    engine::Quat initialRoration{1, 0, 0, 0};
    engine::Ref<engine::Camera> refCamera;

    void Play() override;
    void Update() override;
    void Close() override;
    std::string GetCommandDescription() const override { return "Camera Release"; }

    static constexpr float kChaseFieldOfView = 60;  // degrees
};
