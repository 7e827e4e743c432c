// A copy of one device touch, and the per-frame snapshot of all of them that the page scroller reads.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/input/Input.h"

struct VirtualTouch {
    engine::Vec2 position{0};
    engine::Vec2 deltaPosition{0};
    engine::TouchPhase phase = engine::TouchPhase::Began;
    int fingerId = -99;
    int tapCount = -99;

    VirtualTouch() = default;
    explicit VirtualTouch(const engine::Touch& t)
        : position(t.position), deltaPosition(t.deltaPosition), phase(t.phase), fingerId(t.fingerId), tapCount(t.tapCount) {}

    using List = std::shared_ptr<const std::vector<VirtualTouch>>;
    static inline bool enabled = true;
    static inline long lastCalculation = -99;
    static inline List lastList;

    // The same list for every caller of one frame.
    static List getVirtualTouches();
};
