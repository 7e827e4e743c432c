// The widget base: anchoring helpers, hit test and the quad cache.
#include "engine/ui/Widget.h"

#include "engine/ui/UiRoot.h"

namespace engine {

// Answers visibility and hit tests from what the last layout stored, and rebuilds the cached quads
// only when they are marked, resized or stale.
void Widget::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    pivot = Vec2(0.5f);
    size = -(insetMin + insetMax);
    // Insets of 10 left and 30 right give size.x -40 and position.x -10: 40 units narrower, centre
    // moved 10 left.
    position = (insetMin - insetMax) * 0.5f;
}

bool Widget::visible() const {
    UiRoot* r = rootRef_.get();
    // A widget the root's latest layout did not reach keeps an older id and counts as hidden.
    return visible_ && r && r->layoutId_ == layoutId_;
}

bool Widget::ContainsScreenPoint(Vec2 pixels) const {
    if (!toPixels_.Invertible()) return false;
    return rect_.Contains(ScreenToLocal(pixels));
}

float Widget::unitsPerPixel() const {
    // The determinant is an area factor: a uniform scale of 2 gives 4, its root 2, and so 0.5
    // units per pixel.
    float s = std::sqrt(std::abs(toPixels_.a * toPixels_.d - toPixels_.b * toPixels_.c));
    return s > 0 ? 1.0f / s : 0.0f;
}

const std::vector<UiVertex>& Widget::Mesh() {
    if (meshDirty_ || meshSize_ != rect_.size() || MeshStale()) {
        mesh_.clear();
        BuildMesh(mesh_);
        meshSize_ = rect_.size();
        meshDirty_ = false;
        ++meshBuilds_;
    }
    return mesh_;
}

}  // namespace engine
