// Drawing into a generated texture in texture coordinates (0..1, v up): fills, bands, lines,
// discs and block digits for markings, panel lines, waterlines and deck numbers.
#pragma once

#include <string>

#include "engine/Image.h"

namespace gen {

class Painter {
public:
    Painter(int w, int h, engine::Color fill) : image_(w, h, fill) {}

    void Rect(float u0, float v0, float u1, float v1, engine::Color c);
    // Darkens (or lightens, factor > 1) a rectangle.
    void Shade(float u0, float v0, float u1, float v1, float factor);
    void Disc(float u, float v, float ru, float rv, engine::Color c);
    // A line `px` pixels wide.
    void Line(float u0, float v0, float u1, float v1, float px, engine::Color c);
    // Panel lines every `du` by `dv` across a rectangle, darkening by `factor`.
    void Panels(float u0, float v0, float u1, float v1, float du, float dv, float factor);
    // Block digits and capitals (5 × 7 cells), `h` tall, starting at (u, v) lower left; `rotate`
    // turns the text a quarter turn (reading upward).
    void Text(const std::string& text, float u, float v, float h, float aspect, engine::Color c, bool rotate = false);
    // The same text laid for a body's side band: `flipU` reverses it along u (a side whose u
    // runs right to left as seen), `flipV` turns it upside down (a side whose v runs downward).
    void SideText(const std::string& text, float u, float v, float h, float aspect, engine::Color c, bool flipU, bool flipV);
    // The insignia of our navy: a teal ring, a white ring and an orange heart.
    void Insignia(float u, float v, float ru, float rv);
    // Light speckle so flat paint does not look like plastic.
    void Grain(unsigned seed, float amount);

    const engine::Image& image() const { return image_; }

private:
    void Put(int x, int y, engine::Color c);
    engine::Image image_;
};

}  // namespace gen
