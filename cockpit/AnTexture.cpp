// The layout of a texture widget by its texture's shape.
#include "cockpit/AnTexture.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiTexture.h"

using engine::Vec3;

// Sizes a texture widget so that its picture keeps its proportions on the screen. Start goes
// straight to Apply, without the base class's platform check; Apply reads the widget's texture,
// passes its size to FitTexture and writes the layout back. Without a usable texture the present
// layout stays, though the factor has already been updated.
void AnTexture::Start() { Apply(); }

void AnTexture::Apply() {
    scale = Master::IsTablet() ? ScaleTabletFactor : ScaleFactor;
    auto* widget = sceneObject().GetComponent<engine::UiTexture>();
    const engine::Texture* texture = widget ? widget->texture() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;  // nothing to take the shape from
    const Vec3 parent = transform().parent() ? transform().parent()->lossyScale() : Vec3(1);
    const Layout l = FitTexture(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height),
                                static_cast<float>(texture->width()), static_cast<float>(texture->height()),
                                engine::Vec2(parent.x, parent.y));
    transform().SetLocalScale(l.scale);
    transform().SetLocalPosition(l.position);
}

AnElement::Layout AnTexture::FitTexture(float w, float h, float tw, float th, engine::Vec2 p) const {
    Layout l{transform().localScale(), transform().localPosition()};
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0 || (Absolute && (p.x == 0 || p.y == 0))) return l;
    const float sx = Absolute ? scale / p.x : scale, sy = Absolute ? scale / p.y : scale;
    // NONE falls into the height branch too. With factor 0.5 on 1600 × 800, a 200 × 100 texture
    // gets 0.5 × 0.5 there, which is 800 × 400 pixels.
    if (ScaleType == eAnControlScaleType::SCALEBYWIDTH)
        l.scale = Vec3(sx, sy * w / h * th / tw, 1);
    else
        l.scale = Vec3(sx * h / w * tw / th, sy, 1);
    return Anchor(l, Offset, Align, VAlign, VOffset);
}
