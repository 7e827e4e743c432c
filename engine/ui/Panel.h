// A panel: a widget whose descendants draw together, in their depth order, after every panel of
// lower depth; it can clip them to its rectangle. Its alpha fades the whole page.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    bool clipping = false;  // clip descendants to this panel's rectangle
    // Clipping is a hard scissor on the window's pixels: its edges are as sharp as the pixels.
};

}  // namespace engine
