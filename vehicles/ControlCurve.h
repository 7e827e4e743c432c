// A response curve from stick deflection 0..1 to control input 0..1: straight lines between keys.
#pragma once

#include <vector>

#include "engine/Math.h"

struct ControlCurve {
    // (deflection, input) pairs sorted by deflection; the default is the neutral straight line.
    std::vector<engine::Vec2> keys{{0, 0}, {1, 1}};

    // Outside the keys the end values hold.
    float Evaluate(float x) const {
        if (keys.empty()) return x;
        if (x <= keys.front().x) return keys.front().y;
        for (size_t i = 1; i < keys.size(); ++i)
            if (x <= keys[i].x) {
                const engine::Vec2 a = keys[i - 1], b = keys[i];
                const float span = b.x - a.x;
                return span > 0 ? a.y + (b.y - a.y) * (x - a.x) / span : b.y;
            }
        return keys.back().y;
    }
};
