// Image decoding: every PNG layout becomes RGBA with the bottom row first; other formats,
// empty, oversized and cut-short pictures are refused with a warning before any large buffer.
#include <gtest/gtest.h>
#include <png.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// Callback for the stb writers: context is the vector to fill, and each piece is added at its end,
// so output delivered in several calls keeps its order.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Rows given top-down, as they are stored in the file.
std::vector<uint8_t> StbPng(int w, int h, int channels, const std::vector<uint8_t>& rows) {
    std::vector<uint8_t> png;
    stbi_write_png_to_func(Append, &png, w, h, channels, rows.data(), w * channels);
    return png;
}

// A PNG written by libpng in a layout stb cannot write (palette, 16-bit).
std::vector<uint8_t> LibPng(png_uint_32 format, int w, int h, const void* pixels, const void* colormap = nullptr,
                            int entries = 0) {
    // libpng expects the structure zeroed before the fields are set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = format;
    image.colormap_entries = entries;
    png_alloc_size_t size = 0;
    // With no buffer this call only works out the size needed. The second call writes the file and
    // sets size to the bytes really used, hence the resize after it. The 0 for the row stride
    // means rows without padding.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap));
    std::vector<uint8_t> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels, 0, colormap));
    png.resize(size);
    return png;
}

// The top two bytes are widened first: as a plain int, a byte of 0x80 or more shifted by 24 would
// run into the sign bit.
uint32_t ReadBig32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | p[2] << 8 | p[3]; }
void WriteBig32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A whole chunk (length, type, data, CRC) for splicing into a file.
std::vector<uint8_t> Chunk(const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk(8);
    WriteBig32(chunk.data(), static_cast<uint32_t>(data.size()));
    std::memcpy(chunk.data() + 4, type, 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // A PNG checksum covers the type and the data but not the length, so it starts at byte 4, and
    // it is taken before the chunk grows by its own four bytes. With no data the chunk is 12 bytes
    // long.
    uint32_t crc = crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    chunk.resize(chunk.size() + 4);
    WriteBig32(chunk.data() + chunk.size() - 4, crc);
    return chunk;
}

// The byte offset of the first chunk of that type.
size_t FindChunk(const std::vector<uint8_t>& png, const char* type) {
    // Starts behind the 8-byte signature. Each step passes length, type and checksum, 12 bytes,
    // plus the data.
    for (size_t pos = 8; pos + 8 <= png.size(); pos += 12 + ReadBig32(&png[pos]))
        if (std::memcmp(&png[pos + 4], type, 4) == 0) return pos;
    return png.size();
}

// IHDR is always the first chunk, so its width lies at byte 16 and its height at 20. The checksum
// is left as it was, and the cases that use this expect the complaint about the size all the same.
// The picture is taken by value, so the caller's copy stays intact.
std::vector<uint8_t> WithSize(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
    WriteBig32(&png[16], w);
    WriteBig32(&png[20], h);
    return png;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(ImageDecode, EveryPngLayoutBecomesRgbaBottomRowFirst) {
    struct Case {
        const char* layout;
        std::vector<uint8_t> png;
        std::vector<uint8_t> bottomUpRgba;  // a 1 x 2 picture
    };
    // Only the high byte of a 16-bit sample survives: 0xABCD becomes 0xAB.
    const uint16_t grey16[] = {0xABCD, 0x1234};
    // The top row uses entry 1 and the bottom row entry 0, so the decoded picture begins with 10,
    // 20, 30.
    const uint8_t indices[] = {1, 0};
    const uint8_t palette[] = {10, 20, 30, 255, 200, 100, 50, 128};  // the second entry half transparent
    const Case cases[] = {
        {"grey", StbPng(1, 2, 1, {7, 9}), {9, 9, 9, 255, 7, 7, 7, 255}},
        {"grey and alpha", StbPng(1, 2, 2, {7, 1, 9, 2}), {9, 9, 9, 2, 7, 7, 7, 1}},
        {"rgb", StbPng(1, 2, 3, {1, 2, 3, 4, 5, 6}), {4, 5, 6, 255, 1, 2, 3, 255}},
        {"rgba", StbPng(1, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8}), {5, 6, 7, 8, 1, 2, 3, 4}},
        {"palette with transparency", LibPng(PNG_FORMAT_RGBA_COLORMAP, 1, 2, indices, palette, 2),
         {10, 20, 30, 255, 200, 100, 50, 128}},
        {"16-bit grey", LibPng(PNG_FORMAT_LINEAR_Y, 1, 2, grey16), {0x12, 0x12, 0x12, 255, 0xAB, 0xAB, 0xAB, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        std::optional<Image> image = Image::Decode(c.png);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 1);
        EXPECT_EQ(image->height(), 2);
        EXPECT_EQ(image->Pixels(), c.bottomUpRgba);
    }
    // The limit itself is still allowed; one pixel more is refused in the test of sizes below.
    std::optional<Image> widest = Image::Decode(Image(8192, 1, Colors::red).EncodePng());
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->width(), 8192);
}

TEST(ImageDecode, AnEmptyFirstDataChunkIsSkipped) {
    Image image(3, 2, Colors::gray);
    // One odd pixel in a corner makes shifted or flipped rows visible.
    image.SetPixel(2, 1, Colors::red);
    std::vector<uint8_t> png = image.EncodePng();
    std::vector<uint8_t> empty = Chunk("IDAT", {});
    // Goes in front of the real data, so the decoder meets a valid IDAT chunk of length 0 first
    // and has to read on.
    png.insert(png.begin() + static_cast<long>(FindChunk(png, "IDAT")), empty.begin(), empty.end());
    std::optional<Image> back = Image::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Pixels(), image.Pixels());
}

TEST(ImageDecode, RefusesOtherFormatsAndUnreasonableSizesWithAReason) {
    std::vector<uint8_t> jpeg;
    const std::vector<uint8_t> grey(16, 128);
    // A complete JPEG, so it is turned down for its format and not for damage.
    stbi_write_jpg_to_func(Append, &jpeg, 4, 4, 1, grey.data(), 90);
    const std::vector<uint8_t> small = Image(1, 1, Colors::white).EncodePng();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* warning;
    };
    // The patched 4000 x 4000 picture would need 64,000,000 bytes as RGBA, while its file holds
    // the data of one pixel. In the last case signature and IHDR take 33 bytes, so the 40 that are
    // kept end 7 bytes later.
    const Case cases[] = {
        {"a JPEG", jpeg, "JPEG images are not supported"},
        {"a zero-width PNM", Bytes("P6\n0 4\n255\n"), "not a PNG image"},
        {"a 17-byte PNM of 4000 x 4000", Bytes("P6\n4000 4000\n255\n"), "not a PNG image"},
        {"a zero-width PNG", WithSize(small, 0, 1), "the image is empty (0 x 1)"},
        {"a PNG too wide", Image(8193, 1).EncodePng(), "too large (8193 x 1; at most 8192 x 8192)"},
        {"a PNG too tall", WithSize(small, 1, 9000), "too large (1 x 9000"},
        {"a short PNG claiming 4000 x 4000", WithSize(small, 4000, 4000), "too short for a 4000 x 4000 image"},
        {"a PNG cut in its data", std::vector<uint8_t>(small.begin(), small.begin() + 40), "cannot decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::StartCapture();
        EXPECT_FALSE(Image::Decode(c.bytes, "the test image"));
        // The first check shows that the name handed to Decode reaches the warning, the second
        // that the reason is the right one.
        EXPECT_TRUE(Log::CapturedContains(std::string("cannot decode the test image: "), LogLevel::Warning));
        EXPECT_TRUE(Log::CapturedContains(c.warning, LogLevel::Warning));
        Log::StopCapture();
    }
}
