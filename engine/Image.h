// An RGBA image of 8-bit channels in memory: decoded from PNG, read and written by pixel,
// encoded to PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// Pixel rows run bottom-up: y = 0 is the bottom row of the picture as seen, so that
// image rows grow the same way as world rows (north, up). Decode and EncodePng turn
// the top-down row order of the files around.
class Image {
public:
    // A w × h image filled with one colour; negative sizes count as 0.
    Image(int w, int h, Color fill = Colors::clear);

    // Decodes a PNG of any layout into 8-bit RGBA. Other formats (JPEG included), a corrupt
    // or truncated file, an empty picture and one wider or taller than 8192 pixels are
    // reported in the log (naming what and why) and give nullopt; the size is checked from
    // the header before anything is allocated.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string_view what = "image");

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // The pixel at (x, y), coordinates clamped to the edges; an empty image gives clear.
    Color GetPixel(int x, int y) const;
    // Bilinear sample at normalised (u, v), both clamped to 0..1. Pixel centres sit at
    // ((x + 0.5) / width, (y + 0.5) / height); beyond the outer centres the edge pixels hold.
    Color GetPixelBilinear(float u, float v) const;
    // Sets one pixel; coordinates outside the image are ignored.
    void SetPixel(int x, int y, Color color);

    // Copies the w × h block at (sx, sy) to (dx, dy) inside this image; overlapping blocks copy as
    // if through a buffer. The parts outside the image are left out.
    void CopyRegion(int sx, int sy, int w, int h, int dx, int dy);
    // Writes the whole of `src` with its lower-left corner at (dx, dy); what falls outside is left out.
    void Paste(const Image& src, int dx, int dy);

    // Raw RGBA bytes, bottom row first.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    // PNG bytes (rows top-down as every viewer expects); empty, with an error logged,
    // when the image is empty or cannot be encoded.
    std::vector<uint8_t> EncodePng() const;
    // Writes the PNG through a temporary file renamed into place, so an existing file
    // is never left half-written. False, with an error logged, on failure.
    bool SavePng(const std::string& path) const;

private:
    Image() = default;
    Color Texel(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
