// An axis-aligned rectangle in degrees (or any plane units), with the half-open
// containment the zone and area tests use.
#pragma once

struct TW_Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(float px, float py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }
};
