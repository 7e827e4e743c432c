// The generator's texture painting.
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gen {
namespace {

// 5 × 7 block glyphs, top row first, one bit per cell.
const uint8_t* Glyph(char ch) {
    static const uint8_t digits[10][7] = {
        {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},   {14, 17, 1, 2, 4, 8, 31},
        {31, 2, 4, 2, 1, 17, 14},     {2, 6, 10, 18, 31, 2, 2},  {31, 16, 30, 1, 1, 17, 14},
        {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},    {14, 17, 17, 14, 17, 17, 14},
        {14, 17, 17, 15, 1, 2, 12}};
    static const uint8_t letters[26][7] = {
        {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14},
        {30, 17, 17, 17, 17, 17, 30}, {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16},
        {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17}, {14, 4, 4, 4, 4, 4, 14},
        {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
        {17, 27, 21, 21, 17, 17, 17}, {17, 17, 25, 21, 19, 17, 17}, {14, 17, 17, 17, 17, 17, 14},
        {30, 17, 17, 30, 16, 16, 16}, {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17},
        {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},       {17, 17, 17, 17, 17, 17, 14},
        {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
        {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31}};
    if (ch >= '0' && ch <= '9') return digits[ch - '0'];
    if (ch >= 'A' && ch <= 'Z') return letters[ch - 'A'];
    if (ch == '-') {
        static const uint8_t dash[7] = {0, 0, 0, 31, 0, 0, 0};
        return dash;
    }
    // Lowercase letters, spaces and other signs have no glyph; the text methods draw nothing for
    // them but still advance the pen, leaving a blank.
    return nullptr;
}

}  // namespace

// Does no clipping: Rect, Disc and Line keep x and y inside the image before calling. A
// translucent colour is mixed in by its alpha and the pixel ends opaque: 0.8 at alpha 0.25 over
// 0.4 gives 0.5.
void Painter::Put(int x, int y, engine::Color c) {
    if (c.a >= 1) {
        image_.SetPixel(x, y, c);
        return;
    }
    const engine::Color o = image_.GetPixel(x, y);
    image_.SetPixel(x, y, engine::Color(o.r + (c.r - o.r) * c.a, o.g + (c.g - o.g) * c.a, o.b + (c.b - o.b) * c.a, 1));
}

// Corners may come in either order. Rounding outward paints each pixel the rectangle touches: u
// from 0.1 to 0.2 on 256 pixels is 25.6 to 51.2, so columns 25 to 51. Neighbours can share a
// column, which a translucent colour tints twice.
void Painter::Rect(float u0, float v0, float u1, float v1, engine::Color c) {
    const int w = image_.width(), h = image_.height();
    const int x0 = std::clamp(static_cast<int>(std::floor(std::min(u0, u1) * w)), 0, w);
    const int x1 = std::clamp(static_cast<int>(std::ceil(std::max(u0, u1) * w)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(std::min(v0, v1) * h)), 0, h);
    const int y1 = std::clamp(static_cast<int>(std::ceil(std::max(v0, v1) * h)), 0, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Put(x, y, c);
}

// Both ends are cut down to whole pixels, unlike in Rect, so rectangles sharing an edge do not
// shade a pixel twice: 0.1 to 0.2 on 256 pixels is columns 25 to 50.
void Painter::Shade(float u0, float v0, float u1, float v1, float f) {
    const int w = image_.width(), h = image_.height();
    const int x0 = std::clamp(static_cast<int>(std::min(u0, u1) * w), 0, w), x1 = std::clamp(static_cast<int>(std::max(u0, u1) * w), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::min(v0, v1) * h), 0, h), y1 = std::clamp(static_cast<int>(std::max(v0, v1) * h), 0, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color o = image_.GetPixel(x, y);
            image_.SetPixel(x, y, engine::Color(std::min(1.0f, o.r * f), std::min(1.0f, o.g * f), std::min(1.0f, o.b * f), o.a));
        }
}

// Separate radii let a disc look round on a texture whose width and height cover different
// lengths.
void Painter::Disc(float u, float v, float ru, float rv, engine::Color c) {
    const int w = image_.width(), h = image_.height();
    // The extra pixel on each side makes up for truncation; the test below decides by pixel
    // centres and also clips.
    for (int y = static_cast<int>((v - rv) * h) - 1; y <= static_cast<int>((v + rv) * h) + 1; ++y)
        for (int x = static_cast<int>((u - ru) * w) - 1; x <= static_cast<int>((u + ru) * w) + 1; ++x) {
            const float du = ((x + 0.5f) / w - u) / ru, dv = ((y + 0.5f) / h - v) / rv;
            if (du * du + dv * dv <= 1 && x >= 0 && y >= 0 && x < w && y < h) Put(x, y, c);
        }
}

void Painter::Line(float u0, float v0, float u1, float v1, float px, engine::Color c) {
    const int w = image_.width(), h = image_.height();
    const float dx = (u1 - u0) * w, dy = (v1 - v0) * h;
    // Keeps samples about a pixel apart along the longer axis; the minimum of 1 avoids dividing by
    // zero for a line without length.
    const int steps = std::max(1, static_cast<int>(std::max(std::abs(dx), std::abs(dy))));
    // The brush is a square of 2r + 1 pixels: px 3 gives 3, px 4 gives 5.
    const int r = std::max(0, static_cast<int>(px / 2));
    for (int i = 0; i <= steps; ++i) {
        const int x = static_cast<int>(u0 * w + dx * i / steps), y = static_cast<int>(v0 * h + dy * i / steps);
        for (int oy = -r; oy <= r; ++oy)
            for (int ox = -r; ox <= r; ++ox)
                if (x + ox >= 0 && y + oy >= 0 && x + ox < w && y + oy < h) Put(x + ox, y + oy, c);
    }
}

// Seams start one spacing in: 0 to 1 with du 0.25 marks 0.25, 0.5 and 0.75, and a spacing as large
// as the rectangle marks nothing. Spacings must be positive for the loops to end.
void Painter::Panels(float u0, float v0, float u1, float v1, float du, float dv, float f) {
    const float pu = 1.0f / image_.width(), pv = 1.0f / image_.height();
    for (float u = u0 + du; u < u1; u += du) Shade(u, v0, u + pu, v1, f);
    for (float v = v0 + dv; v < v1; v += dv) Shade(u0, v, u1, v + pv, f);
}

void Painter::Text(const std::string& text, float u, float v, float h, float aspect, engine::Color c, bool rotate) {
    // `aspect` is a cell's size in u over its size in v: h 0.35 with aspect 2 makes cells 0.1 by
    // 0.05.
    const float cellV = h / 7, cellU = cellV * aspect;
    float pen = 0;
    for (char ch : text) {
        if (const uint8_t* g = Glyph(ch))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col) {
                    if (!(g[row] & (16 >> col))) continue;
                    if (!rotate) {
                        const float x = u + pen + col * cellU, y = v + (6 - row) * cellV;
                        Rect(x, y, x + cellU, y + cellV, c);
                    } else {
                        // Reading upward: columns run up the texture, rows to the left.
                        const float y = v + pen + col * cellV, x = u - (6 - row) * cellU;
                        // Here u is the baseline, and the letters extend from it toward smaller u.
                        Rect(x - cellU, y, x, y + cellV, c);
                    }
                }
        // Five columns and an empty one to the next character.
        pen += 6 * (rotate ? cellV : cellU);
    }
}

void Painter::SideText(const std::string& text, float u, float v, float h, float aspect, engine::Color c, bool flipU,
                       bool flipV) {
    const float cellV = h / 7, cellU = cellV * aspect;
    // The last character has no gap after it, so two characters are 11 cells wide. Flips mirror
    // within this box, which keeps (u, v) its lower left corner.
    const float width = static_cast<float>(text.size()) * 6 * cellU - cellU;
    float pen = 0;
    for (char ch : text) {
        if (const uint8_t* g = Glyph(ch))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col) {
                    if (!(g[row] & (16 >> col))) continue;
                    float dx = pen + col * cellU, dy = (6 - row) * cellV;
                    // dx is a cell's left edge, hence the extra cell taken off: of 11 columns,
                    // column 0 moves to 10.
                    if (flipU) dx = width - dx - cellU;
                    if (flipV) dy = h - dy - cellV;
                    Rect(u + dx, v + dy, u + dx + cellU, v + dy + cellV, c);
                }
        pen += 6 * cellU;
    }
}

// Painted from the largest disc down, since each covers the middle of the one before.
void Painter::Insignia(float u, float v, float ru, float rv) {
    Disc(u, v, ru, rv, {0.05f, 0.45f, 0.5f, 1});
    Disc(u, v, ru * 0.7f, rv * 0.7f, {0.97f, 0.97f, 0.95f, 1});
    Disc(u, v, ru * 0.38f, rv * 0.38f, {0.95f, 0.45f, 0.1f, 1});
}

// The same seed and image size repeat the same speckle. It scales what is already painted, so
// later painting stays free of it.
void Painter::Grain(unsigned seed, float amount) {
    uint32_t s = seed * 2654435761u + 1;
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) {
            s = s * 1664525u + 1013904223u;
            // The top 24 bits give a fraction from 0 to just under 1, so amount 0.1 scales by 0.95
            // to 1.05.
            const float f = 1 + amount * ((static_cast<float>(s >> 8) / 16777216.0f) - 0.5f);
            const engine::Color o = image_.GetPixel(x, y);
            image_.SetPixel(x, y, engine::Color(std::min(1.0f, o.r * f), std::min(1.0f, o.g * f), std::min(1.0f, o.b * f), o.a));
        }
}

}  // namespace gen
