// Decoding PNG with libpng (size checked from the header first), encoding with stb_image_write,
// and pixel access.
#include "engine/Image.h"

#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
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

// Larger pictures are no texture or height tile of ours, and would cost a gigabyte or more.
constexpr uint32_t kMaxSide = 8192;
// Deflate cannot expand its input more than 1032 times: a file shorter than its pixels over
// this is cut short, and is refused before the buffer for the whole picture is allocated.
constexpr uint64_t kMaxInflateRatio = 1040;

std::string SizeText(uint32_t w, uint32_t h) { return std::to_string(w) + " x " + std::to_string(h); }

bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

uint32_t BigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | p[2] << 8 | p[3];
}

// The picture's fields from the IHDR chunk that every PNG starts with.
struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;

    // The fewest bytes the inflated pixels can take, whatever the filters and interlacing.
    uint64_t MinPackedBytes() const {
        int channels = colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
        uint64_t bits = static_cast<uint64_t>(width) * height * channels * std::max(1, bitDepth);
        return bits / 8;
    }
};

std::optional<PngHeader> ReadPngHeader(std::span<const uint8_t> b) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 + 8 + 13 || std::memcmp(b.data(), kSignature, 8) != 0) return std::nullopt;
    if (BigEndian32(b.data() + 8) != 13 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    PngHeader header;
    header.width = BigEndian32(b.data() + 16);
    header.height = BigEndian32(b.data() + 20);
    header.bitDepth = b[24];
    header.colorType = b[25];
    return header;
}

// libpng's view of the bytes, and the reason of its last error.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    char error[160] = "";
};

void ReadPngData(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->pos) png_error(png, "the file ends early (truncated)");
    std::memcpy(out, source->data + source->pos, count);
    source->pos += count;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", message ? message : "corrupt PNG data");
    png_longjmp(png, 1);
}

// Complaints about ancillary chunks (colour profiles, text): the pixels still decode.
void OnPngWarning(png_structp, png_const_charp) {}

// Fills rows (pointers into a buffer sized for the header's picture) with 8-bit RGBA. libpng
// reports errors by longjmp out of its calls, so nothing here has a destructor to skip.
bool ReadPngRows(PngSource& source, const PngHeader& header, png_bytep* rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(source.error, sizeof source.error, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadPngData);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != header.width || png_get_image_height(png, info) != header.height)
        png_error(png, "inconsistent image size");
    // Every layout becomes 8-bit RGBA: palettes, low-bit and grey pictures are expanded, the
    // transparent colour becomes alpha, 16-bit channels keep their high byte. No gamma is
    // applied: height tiles are data, and must read back byte for byte.
    const int type = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(header.width) * 4)
        png_error(png, "unsupported pixel layout");
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Decodes into pixels, bottom row first; an empty string, or the reason it failed.
std::string DecodePng(std::span<const uint8_t> bytes, const PngHeader& header, std::vector<uint8_t>& pixels) {
    const size_t stride = static_cast<size_t>(header.width) * 4;
    pixels.assign(stride * header.height, 0);
    std::vector<png_bytep> rows(header.height);
    for (uint32_t y = 0; y < header.height; ++y) rows[y] = pixels.data() + stride * (header.height - 1 - y);
    PngSource source{bytes.data(), bytes.size()};
    if (ReadPngRows(source, header, rows.data())) return {};
    return source.error[0] ? source.error : "corrupt PNG data";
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
    auto refuse = [&](std::string_view reason) {
        Log::Warning("cannot decode " + std::string(what) + ": " + std::string(reason));
        return std::nullopt;
    };
    if (bytes.empty()) return refuse("no data");
    if (IsJpeg(bytes)) return refuse("JPEG images are not supported (save it as PNG)");
    std::optional<PngHeader> header = ReadPngHeader(bytes);
    if (!header) return refuse("not a PNG image (only PNG is supported)");
    if (header->width == 0 || header->height == 0)
        return refuse("the image is empty (" + SizeText(header->width, header->height) + ")");
    if (header->width > kMaxSide || header->height > kMaxSide)
        return refuse("the image is too large (" + SizeText(header->width, header->height) + "; at most " +
                      SizeText(kMaxSide, kMaxSide) + ")");
    if (header->MinPackedBytes() > kMaxInflateRatio * bytes.size())
        return refuse("the file is too short for a " + SizeText(header->width, header->height) +
                      " image (truncated)");

    Image image;
    image.width_ = static_cast<int>(header->width);
    image.height_ = static_cast<int>(header->height);
    std::string error = DecodePng(bytes, *header, image.pixels_);
    if (!error.empty()) return refuse(error);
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

void Image::CopyRegion(int sx, int sy, int w, int h, int dx, int dy) {
    // Clip the source and the destination to the image, keeping them paired.
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    if (dx < 0) w += dx, sx -= dx, dx = 0;
    if (dy < 0) h += dy, sy -= dy, dy = 0;
    w = std::min({w, width_ - sx, width_ - dx});
    h = std::min({h, height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) return;
    const size_t row = static_cast<size_t>(w) * 4;
    auto at = [this](int x, int y) { return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4; };
    // Rows go in the order that never overwrites a row before it is read; memmove covers a row's own overlap.
    if (dy > sy)
        for (int y = h - 1; y >= 0; --y) std::memmove(at(dx, dy + y), at(sx, sy + y), row);
    else
        for (int y = 0; y < h; ++y) std::memmove(at(dx, dy + y), at(sx, sy + y), row);
}

void Image::Paste(const Image& src, int dx, int dy) {
    const int x0 = std::max(0, dx), y0 = std::max(0, dy);
    const int x1 = std::min(width_, dx + src.width_), y1 = std::min(height_, dy + src.height_);
    if (x0 >= x1 || y0 >= y1) return;
    const size_t row = static_cast<size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y)
        std::memcpy(pixels_.data() + (static_cast<size_t>(y) * width_ + x0) * 4,
                    src.pixels_.data() + (static_cast<size_t>(y - dy) * src.width_ + (x0 - dx)) * 4, row);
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
