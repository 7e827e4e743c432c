// A small software rasteriser of the overlay list, so drawing tests can probe pixels without a
// GPU: nearest texel sampling, alpha blending, scissor clipping.
#pragma once

#include <cmath>

#include "engine/Image.h"
#include "engine/render/Overlay.h"
#include "engine/render/Texture.h"

namespace uitest {

// Paints the commands in list order over a cleared image of the list's screen size, so later ones
// blend over what is already there. Each index triple is a triangle: its bounding box is walked
// pixel by pixel, and barycentric weights decide coverage and mix the corner UVs and colours.
inline engine::Image Rasterise(const engine::OverlayList& list, engine::Color clear = engine::Colors::black) {
    using namespace engine;
    Image out(list.screenWidth, list.screenHeight, clear);
    for (const OverlayCommand& cmd : list.commands) {
        const Image* tex = cmd.texture ? &cmd.texture->image : nullptr;
        for (uint32_t k = cmd.firstIndex; k + 2 < cmd.firstIndex + cmd.indexCount; k += 3) {
            const OverlayVertex& a = list.vertices[list.indices[k]];
            const OverlayVertex& b = list.vertices[list.indices[k + 1]];
            const OverlayVertex& c = list.vertices[list.indices[k + 2]];
            // Twice the signed area; its sign follows the winding. Near zero the triangle is
            // skipped, since the weights divide by it.
            float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (c.position.x - a.position.x) * (b.position.y - a.position.y);
            if (std::abs(area) < 1e-6f) continue;
            int x0 = std::max(0, (int)std::floor(std::min({a.position.x, b.position.x, c.position.x})));
            int x1 = std::min(out.width() - 1, (int)std::ceil(std::max({a.position.x, b.position.x, c.position.x})));
            int y0 = std::max(0, (int)std::floor(std::min({a.position.y, b.position.y, c.position.y})));
            int y1 = std::min(out.height() - 1, (int)std::ceil(std::max({a.position.y, b.position.y, c.position.y})));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    // The clip is half open: its left column is drawn, the column at x + width is
                    // not.
                    if (cmd.clipped && (x < cmd.clip.x || y < cmd.clip.y || x >= cmd.clip.x + cmd.clip.width ||
                                        y >= cmd.clip.y + cmd.clip.height))
                        continue;
                    Vec2 p(x + 0.5f, y + 0.5f);
                    auto edge = [](Vec2 u, Vec2 v, Vec2 q) { return (v.x - u.x) * (q.y - u.y) - (q.x - u.x) * (v.y - u.y); };
                    // Dividing by the signed area makes inside weights positive for either
                    // winding. For corners (0,0), (4,0), (0,4) the area is 16, and pixel 0,0,
                    // tested at its centre, gets 12/16 = 0.75, 0.125 and 0.125.
                    float w0 = edge(b.position, c.position, p) / area, w1 = edge(c.position, a.position, p) / area;
                    float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    Vec2 uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
                    Color col = a.color * w0 + b.color * w1 + c.color * w2;
                    // Without a texture the vertex colour stands alone.
                    Color texel = tex ? tex->GetPixel((int)std::floor(uv.x * tex->width()), (int)std::floor(uv.y * tex->height()))
                                      : Colors::white;
                    Color src = texel * col;
                    Color dst = out.GetPixel(x, y);
                    // Clamped so the two blend factors stay within 0 to 1; alpha 0.5 over an
                    // opaque pixel leaves it opaque, 0.5 + 1 * 0.5.
                    float al = std::clamp(src.a, 0.0f, 1.0f);
                    out.SetPixel(x, y, Color(src.r * al + dst.r * (1 - al), src.g * al + dst.g * (1 - al),
                                             src.b * al + dst.b * (1 - al), al + dst.a * (1 - al)));
                }
        }
    }
    return out;
}

}  // namespace uitest
