// The usable screen size and the scale of the on-screen controls: the platform's safe area, with
// a margin on wide screens that report no notch.
#pragma once

#include "engine/Math.h"

class SafeAreaConf {
public:
    SafeAreaConf() = delete;

    static constexpr float ASPECT_THRESHOLD = 1.78f;
    static constexpr float CUSTOM_SAFE_SCALE = 0.95f;

    static engine::Vec2 GetSafeSize();
    static engine::Vec3 GetSafeScale();
};
