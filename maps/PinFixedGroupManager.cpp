// The single group of selectable pins.
#include "maps/PinFixedGroupManager.h"

#include <algorithm>

PinFixedGroupManager::PinFixedGroupManager(int part_, float maxSize_) : maxSize(maxSize_) {
    const int n = std::max(1, part_);
    areaSize = maxSize_ / n;
    // Every pin goes to one group: a grid would split close pins across cell edges.
    groups.assign(1, std::vector<PinFixedGroup>(1));
    part = 1;
}

void PinFixedGroupManager::Add(std::shared_ptr<MapPin> pin) { groups[0][0].lists.push_back(std::move(pin)); }

std::shared_ptr<MapPin> PinFixedGroupManager::nearAt(engine::Vec3 position, float minDistance) {
    return groups[0][0].nearAt({position.x, position.y}, minDistance);
}
