// The touch snapshot.
#include "cockpit/VirtualTouch.h"

#include "engine/Time.h"

// The first call of a frame copies the device touches and keeps them under the frame count, and
// later calls of that frame return the same list.
VirtualTouch::List VirtualTouch::getVirtualTouches() {
    const long frame = engine::Time::frameCount();
    if (lastCalculation == frame && lastList) return lastList;
    auto list = std::make_shared<std::vector<VirtualTouch>>();
    // This empty list is not kept, so enabling again within the frame still reads the touches.
    if (!enabled) return list;
    for (const engine::Touch& t : engine::Input::touches()) list->emplace_back(t);
    lastCalculation = frame;
    lastList = list;
    return lastList;
}
