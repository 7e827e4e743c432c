// Navigation-point icons: a quad set whose quads take their size and picture from the icon atlas
// by the point's icon id.
#pragma once

#include <array>

#include "maps/TQuadsRender.h"

class TW_WaypointRender : public TQuadsRender {
public:
    struct Icon {
        engine::Vec2 uvStart, uvEnd;
        float size;
    };
    // By icon id - 1; ids 8 (airports, drawn by their own symbols) and others draw nothing.
    static const std::array<Icon, 7>& Icons();
    void AddWayPoint(int iconId, engine::Vec3 position, float sizex, float sizey);
};
