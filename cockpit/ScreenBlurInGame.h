// The level's blurred page background: the snapshot comes from the camera of the current view,
// drawn with the level's full view mask and a near plane of 1 m, without the sun's flare.
#pragma once

#include "cockpit/ScreenBlurBase.h"

class ScreenBlurInGame : public ScreenBlurBase {
public:
    static constexpr float kSnapshotNear = 1;  // m

    float originalNearClipPlane = 1;
    bool originalLensFlare = true;

protected:
    void InitCamera() override;
    void UnsetCamera() override;

private:
    // The cockpit and head-up views draw through the cockpit camera; the others through the main one.
    static bool CockpitView();
};
