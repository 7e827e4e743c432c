// The clipping panel's placement.
#include "cockpit/controls/SingleControlManager_ClippedPanel.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Panel.h"

// Places the clipping panel and lays out its children by multiplying their unscaled sizes and
// positions by the scale ratio.
void SingleControlManager_ClippedPanel::SetupPositionAndScale() {
    if (!panel) panel.Reset(sceneObject().GetComponent<engine::Panel>());
    if (engine::Widget* own = ownWidget()) own->position = getTargetPos();
    const float r = getScaleRatio();
    if (engine::Panel* p = panel.get()) {
        p->clipping = true;
        p->size = r * panelClipSize;
    }
    for (auto& c : clippedChild) {
        engine::Widget* w = c.widget.get();
        if (!w) continue;
        // Sizes are cut to whole units but positions are not: at a ratio of 1.5, 25 becomes 37 as
        // a width and 37.5 as an x.
        w->size = engine::Vec2(std::trunc(r * c.sizeAndPosition.z), std::trunc(r * c.sizeAndPosition.w));
        w->position = engine::Vec2(r * c.sizeAndPosition.x, r * c.sizeAndPosition.y);
    }
}
