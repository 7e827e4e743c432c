// Sizes and anchors a flat object against the screen when it starts: its parent spans the screen
// with local coordinates 0..1, and the object keeps its shape whatever the screen's aspect.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

enum class eAnControlScaleType { NONE = 0, SCALEBYWIDTH = 1, SCALEBYHEIGHT = 2 };
enum class eAnControlAlign { NONE = 0, LEFT = 1, RIGHT = 2 };
enum class eAnControlVAlign { NONE = 0, TOP = 1, BOTTOM = 2 };

class AnElement : public engine::Behaviour {
public:
    // The platforms the object is kept on; this build is the desktop one.
    bool PlatformIOS = true, PlatformANDROID = true, PlatformSTANDALONE = true;
    eAnControlScaleType ScaleType = eAnControlScaleType::SCALEBYHEIGHT;
    eAnControlAlign Align = eAnControlAlign::NONE;
    eAnControlVAlign VAlign = eAnControlVAlign::NONE;
    float ScaleFactor = 1, ScaleTabletFactor = 1;  // on phones and on tablets
    float Offset = 0, OffsetH = 0, VOffset = 0;    // from the anchored edges, screen fractions
    float scale = 1;                               // the factor in use

    void Start() override;

    // Places a local scale and position by the anchors for a horizontal distance a.
    struct Layout {
        engine::Vec3 scale, position;
    };
    static Layout Anchor(Layout l, float a, eAnControlAlign align, eAnControlVAlign valign, float vOffset);
    // The size and place on a screen of w × h under a parent of world scale (px, py).
    Layout Fit(float w, float h, engine::Vec2 parentScale) const;

protected:
    // Sets the factor for the device and the layout of the present screen.
    virtual void Apply();
};
