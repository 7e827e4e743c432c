// Decoding with stb_image, encoding with stb_image_write, and pixel access.
#include "engine/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

// Copies rows in reverse order: files are top-down, our rows bottom-up.
void CopyFlipped(const uint8_t* from, uint8_t* to, int width, int height) {
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(to + stride * static_cast<size_t>(height - 1 - y), from + stride * static_cast<size_t>(y), stride);
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Image::Image(int w, int h, Color fill) : width_(std::max(0, w)), height_(std::max(0, h)) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    const uint8_t rgba[4] = {Color::ToByte(fill.r), Color::ToByte(fill.g), Color::ToByte(fill.b),
                             Color::ToByte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], rgba, 4);
}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, std::string_view what) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        Log::Warning("cannot decode " + std::string(what) + ": " + (bytes.empty() ? "no data" : "too large"));
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        Log::Warning("cannot decode " + std::string(what) + ": " + (reason ? reason : "unknown format"));
        return std::nullopt;
    }
    Image image;
    image.width_ = w;
    image.height_ = h;
    image.pixels_.resize(static_cast<size_t>(w) * h * 4);
    CopyFlipped(data, image.pixels_.data(), w, h);
    stbi_image_free(data);
    return image;
}

Color Image::Texel(int x, int y) const {
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

Color Image::GetPixel(int x, int y) const {
    if (empty()) return Colors::clear;
    return Texel(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

Color Image::GetPixelBilinear(float u, float v) const {
    if (empty()) return Colors::clear;
    // NaN would survive std::clamp; read it as 0.
    u = std::isnan(u) ? 0.0f : std::clamp(u, 0.0f, 1.0f);
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    float fx = u * width_ - 0.5f;
    float fy = v * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0;
    float ty = fy - y0;
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = Color::ToByte(color.r);
    p[1] = Color::ToByte(color.g);
    p[2] = Color::ToByte(color.b);
    p[3] = Color::ToByte(color.a);
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> png;
    if (empty()) {
        Log::Error("cannot encode an empty image as PNG");
        return png;
    }
    std::vector<uint8_t> topDown(pixels_.size());
    CopyFlipped(pixels_.data(), topDown.data(), width_, height_);
    if (!stbi_write_png_to_func(AppendBytes, &png, width_, height_, 4, topDown.data(), width_ * 4)) {
        Log::Error("cannot encode a " + std::to_string(width_) + "x" + std::to_string(height_) + " image as PNG");
        png.clear();
    }
    return png;
}

bool Image::SavePng(const std::string& path) const {
    std::vector<uint8_t> png = EncodePng();
    if (png.empty()) return false;
    std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    bool ok = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file && std::fclose(file) != 0) ok = false;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        Log::Error("cannot write the image " + path + (ec ? ": " + ec.message() : ""));
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
