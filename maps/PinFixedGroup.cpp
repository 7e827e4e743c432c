// Tap search with cycling.
#include "maps/PinFixedGroup.h"

#include <algorithm>

#include "maps/MapPin.h"

void PinFixedGroup::ResetCycling() {
    cicles = 0;
    lastPoint = TW_Coordinate(-180.0f, -180.0f);
    lastGroupDistance = -1;
}

std::shared_ptr<MapPin> PinFixedGroup::nearAt(engine::Vec2 coordinate, float minDistance) {
    const float g = std::max(0.8f * minDistance, 5.0f);
    const TW_Coordinate p(coordinate);
    // A new spot or a new zoom starts over.
    if (g < (lastPoint - p) || g != lastGroupDistance) cicles = -1;
    lastPoint = p;
    lastGroupDistance = g;
    std::vector<MapPinSearch> found;
    float r = minDistance;
    for (const auto& pin : lists) {
        if (!pin) continue;
        const float d = *pin - p;
        if (d > r) continue;
        if (g < r) found.clear();  // still looking for the nearest: it replaces the list
        found.push_back({pin, d});
        r = std::max(d, g);
    }
    ++cicles;
    if (found.empty()) return nullptr;
    std::stable_sort(found.begin(), found.end(), [](const MapPinSearch& a, const MapPinSearch& b) { return a.distance < b.distance; });
    return found[static_cast<size_t>(cicles) % found.size()].pin;
}
