// City pins.
#include "maps/pins/PinCity.h"

#include <algorithm>

// Caps the body's scale at ZoomDetailLimit: with 0.35, map size 0.2 gives 0.2 and 1 gives 0.35.
void PinCity::Update() {
    const float o = MapSize();
    ScaleMain(std::min(ZoomDetailLimit, o));
    zoomDetailed = o <= ZoomDetailLimit;
}
