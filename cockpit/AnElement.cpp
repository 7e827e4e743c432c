// The screen-relative size and anchoring of a flat object.
#include "cockpit/AnElement.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/render/Screen.h"

using engine::Vec3;

// Fits a flat object to the screen in fractions of its width and height. Start switches the object
// off when its desktop flag is unset; otherwise Apply picks the device's factor, has Fit work out
// a layout from the parent's world scale, and writes it back. Fit sizes before it calls Anchor,
// which needs the finished half-size to turn an edge distance into a centre.
void AnElement::Start() {
    if (!PlatformSTANDALONE) {
        sceneObject().SetActive(false);
        return;
    }
    Apply();
}

void AnElement::Apply() {
    scale = Master::IsTablet() ? ScaleTabletFactor : ScaleFactor;
    const Vec3 parent = transform().parent() ? transform().parent()->lossyScale() : Vec3(1);
    const Layout l = Fit(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height),
                         engine::Vec2(parent.x, parent.y));
    transform().SetLocalScale(l.scale);
    transform().SetLocalPosition(l.position);
}

AnElement::Layout AnElement::Fit(float w, float h, engine::Vec2 p) const {
    Layout l{transform().localScale(), transform().localPosition()};
    if (w <= 0 || h <= 0 || p.x == 0 || p.y == 0) return l;
    float a = Offset;
    if (ScaleType == eAnControlScaleType::SCALEBYHEIGHT) {
        l.scale = Vec3(scale * h / w / p.x, scale / p.y, 1);
        // OffsetH counts in screen heights, so it is divided by the aspect: on 1600 × 800, 0.1
        // becomes 0.05 of the width, 80 pixels either way.
        a = Offset + OffsetH / (w / h);
    } else if (ScaleType == eAnControlScaleType::SCALEBYWIDTH) {
        l.scale = Vec3(scale / p.x, scale * w / h / p.y, 1);
    }
    return Anchor(l, a, Align, VAlign, VOffset);
}

AnElement::Layout AnElement::Anchor(Layout l, float a, eAnControlAlign align, eAnControlVAlign valign, float vOffset) {
    if (align == eAnControlAlign::RIGHT) l.position.x = 1 - (a + l.scale.x / 2);
    if (align == eAnControlAlign::LEFT) l.position.x = a + l.scale.x / 2;
    if (valign == eAnControlVAlign::BOTTOM) l.position.y = vOffset + l.scale.y / 2;
    if (valign == eAnControlVAlign::TOP) l.position.y = 1 - l.scale.y / 2 - vOffset;
    return l;
}
