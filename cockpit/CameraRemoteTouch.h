// The touch look for the upper right corner of the screen: the gestures of the external view's
// touch look, in a box taken when it starts, eased into a pan and zoom of its own that it hands
// to the input hub.
#pragma once

#include "cockpit/CameraTouch.h"

class CameraRemoteTouch : public CameraTouch {
public:
    engine::Vec2 PanAngle{0};
    float Zoom = 0;

    // x 50..90 % of the screen's width, y 50..100 % of its height (from the bottom).
    static Rect Box(int screenWidth, int screenHeight);

    void Reset() override;
    void Start() override;

protected:
    void FitToScreen() override {}  // the box stays as it was taken
    void Relax() override;
};
