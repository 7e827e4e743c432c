// The inset camera of reconnaissance: a square at the top right that films the current step's
// target from the vehicle.
#pragma once

#include "engine/Behaviour.h"

class GUITargetCamera : public engine::Behaviour {
public:
    // The inset's viewport for a screen size: square whatever the aspect.
    static void Viewport(int width, int height, float& x, float& y, float& w, float& h);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void FitViewport();
    int fittedWidth_ = 0, fittedHeight_ = 0;
};
