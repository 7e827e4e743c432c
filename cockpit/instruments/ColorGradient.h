// A colour gradient of a few keys, evaluated by position 0..1 (gauge and overlay tints).
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Color.h"

struct ColorGradient {
    struct Key {
        float at;
        engine::Color color;
    };
    std::vector<Key> keys;  // ascending positions

    // The engine gauges' green to amber to red.
    static ColorGradient Gauge() {
        return {{{0, engine::Color(0.3f, 1, 0.4f, 1)}, {0.8f, engine::Color(1, 0.8f, 0.2f, 1)}, {1, engine::Color(1, 0.2f, 0.2f, 1)}}};
    }

    engine::Color Evaluate(float t) const {
        if (keys.empty()) return engine::Colors::white;
        if (t <= keys.front().at) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t <= b.at) {
                const float f = b.at > a.at ? (t - a.at) / (b.at - a.at) : 1.0f;
                return engine::Color(a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
                                     a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f);
            }
        }
        return keys.back().color;
    }
};
