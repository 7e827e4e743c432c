// A sprite from an atlas by name: simple, nine-sliced, tiled or filled (horizontal, vertical and
// radial 90/180/360 with a fill amount, for gauges and cooldown rings).
#pragma once

#include <string>

#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Sprite : public Widget {
public:
    void SetAtlas(AtlasPtr atlas);
    void SetSprite(std::string name);
    void SetType(SpriteType t);
    void SetFillMethod(FillMethod m);
    // 0..1 of the sprite shown (clamped; NaN shows nothing).
    void SetFillAmount(float amount);
    // Horizontal fills from the right, vertical from the top, radial anticlockwise.
    void SetInvertFill(bool invert);
    // Nine-sliced: draw the centre too (false leaves a frame).
    void SetFillCenter(bool on);
    // UI units per atlas pixel for borders and tiles.
    void SetPixelSize(float s);

    const AtlasPtr& atlas() const { return atlas_; }
    const std::string& spriteName() const { return sprite_; }
    SpriteType type() const { return type_; }
    float fillAmount() const { return fill_; }

    const Texture* texture() const override { return atlas_ ? atlas_->texture().get() : nullptr; }
    void BuildMesh(std::vector<UiVertex>& quads) override;

private:
    void Simple(std::vector<UiVertex>& q, const AtlasSprite& s);
    void Sliced(std::vector<UiVertex>& q, const AtlasSprite& s);
    void Tiled(std::vector<UiVertex>& q, const AtlasSprite& s);
    void Filled(std::vector<UiVertex>& q, const AtlasSprite& s);

    AtlasPtr atlas_ = Atlas::Default();
    std::string sprite_ = "white";
    SpriteType type_ = SpriteType::Simple;
    FillMethod method_ = FillMethod::Horizontal;
    float fill_ = 1;
    bool invert_ = false;
    bool fillCenter_ = true;
    float pixelSize_ = 1;
};

// Appends an axis-aligned quad with its UV rectangle.
void AddUiQuad(std::vector<UiVertex>& q, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c = Colors::white);

}  // namespace engine
