// A replay camera that rides beside the vehicle, a little above and ahead, looking at it.
#pragma once

#include "engine/Math.h"
#include "missions/ReplayCamera.h"

class ReplayCameraSide : public ReplayCamera {
public:
    static inline const engine::Vec3 kOffset{-50, 10, 30};  // m from the vehicle, world axes

    void Update() override;
    void SetZoom(float Zoom) override;
};
