// A fixed replay camera that turns to follow the vehicle and zooms in as it gets further away.
#pragma once

#include "missions/ReplayCamera.h"

class ReplayCameraLookAt : public ReplayCamera {
public:
    float currentFieldOfView = 60;  // degrees, the view beside the camera
    bool Zoom = true;

    void OnEnable() override;
    void Update() override;
    void SetZoom(float Zoom) override;
};
