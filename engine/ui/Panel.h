// A panel: a widget whose descendants draw together, in their depth order, after every panel of
// lower depth; it can clip them to its rectangle. Its alpha fades the whole page.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    bool clipping = false;  // clip descendants to this panel's rectangle
    // Width of the fade at the clipping edges, in UI units (0: a hard edge). The fade needs the
    // quads to be axis-aligned on screen to be exact; rotated ones fade by their corners.
    Vec2 clipSoftness{0};
};

}  // namespace engine
