// The screen-relative layout of a texture widget: its shape follows the texture's own, and it is
// kept on every platform.
#pragma once

#include "cockpit/AnElement.h"

class AnTexture : public AnElement {
public:
    bool Absolute = false;  // divide by the parent's world scale

    void Start() override;

    // The size and place on a screen of w × h for a texture of tw × th under a parent of world
    // scale (px, py).
    Layout FitTexture(float w, float h, float tw, float th, engine::Vec2 parentScale) const;

protected:
    void Apply() override;
};
