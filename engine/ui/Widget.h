// The base of everything the UI toolkit lays out and draws: a rectangle anchored to its parent's,
// with pivot, rotation, scale, depth and a tint that multiplies down the tree. Drawing widgets
// keep their quads in their own units and rebuild them only when they change.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Panel;
class RenderTexture;
class Texture;
class UiRoot;

class Widget : public Behaviour {
public:
    // Anchors are fractions of the parent's rectangle (0,0 bottom left, 1,1 top right). With both
    // anchors equal, `size` is the widget's size; with them apart, `size` is added to their span.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 position{0};  // of the pivot from the anchors' reference point, in UI units
    Vec2 size{100, 100};
    Vec2 pivot{0.5f};  // 0,0 bottom left, 1,1 top right of the widget itself
    float rotation = 0;  // degrees, anticlockwise
    Vec2 scale{1};
    int depth = 0;  // within its panel; higher draws on top
    Color color = Colors::white;      // multiplies this widget and its descendants
    float alpha = 1;                  // multiplies this widget and its descendants
    Color selfColor = Colors::white;  // this widget only (a button's state colours)
    bool hitArea = false;             // takes pointer events

    // Anchors to the parent's edges with insets (left, bottom) and (right, top), in UI units.
    void Stretch(Vec2 insetMin = Vec2(0), Vec2 insetMax = Vec2(0));
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // Resolved by the last layout: the rectangle in own units around the pivot, the transform to
    // window pixels, the final tint and the panel that draws it.
    const UiRect& rect() const { return rect_; }
    const Affine2& toPixels() const { return toPixels_; }
    Color finalColor() const { return tint_; }
    // The alpha of this widget and its ancestors without its self colour (a faded page is 0).
    float treeAlpha() const { return treeAlpha_; }
    Panel* panel() const { return panel_; }
    UiRoot* root() const { return rootRef_.get(); }
    // Laid out, enabled and inside an active root at the last layout.
    bool visible() const;
    // The window-pixel bounds of the rectangle.
    UiRect screenRect() const { return toPixels_.Bounds(rect_); }
    Vec2 ScreenToLocal(Vec2 pixels) const { return toPixels_.Inverse().Apply(pixels); }
    bool ContainsScreenPoint(Vec2 pixels) const;
    // UI units per window pixel at the last layout.
    float unitsPerPixel() const;

    // Drawing: quads (four corners counter-clockwise from the bottom left) in own units.
    virtual void BuildMesh(std::vector<UiVertex>& quads) {}
    virtual const Texture* texture() const { return nullptr; }
    virtual const RenderTexture* renderTarget() const { return nullptr; }
    // Called once the rectangle is resolved; true asks for it to be resolved again (a label that
    // sizes itself to its text).
    virtual bool OnRectResolved() { return false; }
    // Gives a widget outside any UI tree its rectangle in own units (3-D text lays out with it).
    void SetDetachedRect(const UiRect& r) { rect_ = r; }
    // The quads must be rebuilt before the next draw.
    void MarkChanged() { meshDirty_ = true; }
    // The cached quads, rebuilt when needed (tests inspect them).
    const std::vector<UiVertex>& Mesh();
    // How many times the quads were rebuilt (no rebuild for an unchanged widget).
    int meshBuilds() const { return meshBuilds_; }

protected:
    // Marks the mesh stale when a drawing subclass's own state moved since the last build.
    virtual bool MeshStale() const { return false; }

private:
    friend class UiRoot;
    UiRect rect_;
    Affine2 toPixels_;
    Color tint_ = Colors::white;
    float treeAlpha_ = 1;  // the alpha from this widget and its ancestors, without selfColor
    Panel* panel_ = nullptr;
    Ref<UiRoot> rootRef_;
    int layoutId_ = -1;
    bool visible_ = false;
    std::vector<UiVertex> mesh_;
    Vec2 meshSize_{-1};
    bool meshDirty_ = true;
    int meshBuilds_ = 0;
};

}  // namespace engine
