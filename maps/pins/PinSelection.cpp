// Selection markers.
#include "maps/pins/PinSelection.h"

#include <algorithm>

// Clamps the scale between both limits: by default 0.01 gives 0.02 and 1 gives 0.35.
void PinSelection::Update() {
    const float o = MapSize();
    ScaleMain(std::max(std::min(ZoomDetailLimit, o), ZoomDetailUpLimit));
    zoomDetailed = o <= ZoomDetailLimit;
}
