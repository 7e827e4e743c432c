// The selectable pins of a map, kept in one group (the grid it allocates is not used).
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "maps/PinFixedGroup.h"

class PinFixedGroupManager {
public:
    std::vector<std::vector<PinFixedGroup>> groups;
    int part = 1;
    float maxSize = 360;
    float areaSize = 360;

    PinFixedGroupManager(int part, float maxSize);
    void Add(std::shared_ptr<MapPin> pin);
    // The pin for a tap at (x longitude, y latitude), within minDistance km.
    std::shared_ptr<MapPin> nearAt(engine::Vec3 position, float minDistance);
    int getPart(float) const { return 0; }
};
