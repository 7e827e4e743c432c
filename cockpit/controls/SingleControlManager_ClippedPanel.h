// A clipping panel control whose children are resized to the scale instead of being scaled.
#pragma once

#include <vector>

#include "cockpit/SingleControlManager.h"

namespace engine {
class Panel;
}

struct ManagedClippedChild {
    engine::Ref<engine::Widget> widget;
    engine::Vec4 sizeAndPosition{0};  // x, y, width, height in unscaled units
};

class SingleControlManager_ClippedPanel : public SingleControlManager {
public:
    engine::Ref<engine::Panel> panel;
    std::vector<ManagedClippedChild> clippedChild;
    engine::Vec2 panelClipSize{0};

    void SetupPositionAndScale() override;
};
