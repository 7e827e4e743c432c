// A font face rasterised by FreeType into one glyph atlas per pixel size, on demand, with kerning
// and synthetic bold and italic. The default font is found through fontconfig.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/render/Texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

enum FontStyle : uint8_t { kFontBold = 1, kFontItalic = 2 };

struct Glyph {
    uint32_t index = 0;       // in the face, for kerning
    float advance = 0;        // pixels
    int width = 0, height = 0;  // of the bitmap
    int left = 0, top = 0;    // the bitmap's left edge from the pen and top edge above the baseline
    int atlasX = 0, atlasY = 0;  // the bitmap's bottom-left corner in the atlas
};

struct FontMetrics {
    float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
};

class Font {
public:
    // A face from a font file; null, with an error logged, when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The default face ("DejaVu Sans" through fontconfig); null, logged once, when there is none.
    static std::shared_ptr<Font> Default();
    // The file fontconfig matches for a pattern ("DejaVu Sans:bold"), or empty.
    static std::string FindFile(const std::string& pattern);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph of a code point at a pixel size (1..256) and style, rasterised on first use.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize, int style = 0);
    float Kerning(const Glyph& left, const Glyph& right, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    // The atlas of a size; its `version` moves when glyphs are added.
    const TexturePtr& AtlasTexture(int pixelSize);
    // Changes when the atlas of a size grows, which moves every glyph's UVs.
    int AtlasGeneration(int pixelSize);
    Vec2 WhiteUv(int pixelSize);
    const std::string& path() const { return path_; }

private:
    struct SizeAtlas {
        TexturePtr texture;
        int penX = 6, penY = 0, rowHeight = 0;  // a 4 x 4 white block sits at the origin
        int generation = 0;
        bool full = false;
        FontMetrics metrics;
        std::unordered_map<uint64_t, Glyph> glyphs;
    };
    Font() = default;
    static int ClampSize(int px);
    SizeAtlas& Size(int px);
    void UseSize(int px);
    bool Place(SizeAtlas& a, int w, int h, int& x, int& y);
    Glyph Rasterise(SizeAtlas& a, char32_t cp, int px, int style);

    std::string path_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int currentSize_ = 0;
    std::map<int, SizeAtlas> sizes_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
