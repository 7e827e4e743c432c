// Resetting the touch look.
#include "cockpit/CameraTouch.h"

void CameraTouch::Reset() {
    zoomTarget = 0;
    panTarget = engine::Vec2(0);
    tracking = false;
}
