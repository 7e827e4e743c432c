// FreeType rasterising into shelf-packed glyph atlases, and fontconfig lookup.
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
// Turns the code points of one FreeType face into coverage bitmaps, packed on shelves in a
// separate atlas texture for each pixel size. GetGlyph clamps the size, finds or creates its atlas
// through Size and, on a cache miss, calls Rasterise, which asks Place for room. The face has one
// active pixel size shared by all the atlases, so UseSize must run before glyphs are loaded,
// metrics read or kerning queried. Growing an atlas raises its generation, the sign that UVs
// computed earlier no longer hold.
constexpr int kMaxAtlasHeight = 2048;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    if (FT_Init_FreeType(&font->library_) != 0) {
        font->library_ = nullptr;
        Log::Error("font: FreeType cannot start");
        return nullptr;
    }
    if (path.empty() || FT_New_Face(font->library_, path.c_str(), 0, &font->face_) != 0) {
        // The half-built font is dropped on return; its destructor releases the library and skips
        // the null face.
        font->face_ = nullptr;
        Log::Error("font: cannot load \"" + path + "\"");
        return nullptr;
    }
    FT_Select_Charmap(font->face_, FT_ENCODING_UNICODE);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    if (!tried) {
        // Set before the lookup, so a failed search is not repeated and later calls return null at
        // once.
        tried = true;
        std::string file = FindFile("DejaVu Sans");
        if (file.empty()) Log::Error("font: fontconfig finds no default font; labels draw nothing");
        else font = Load(file);
    }
    return font;
}

std::string Font::FindFile(const std::string& pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string out;
    if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        if (FcPattern* match = FcFontMatch(config, pat, &result)) {
            FcChar8* file = nullptr;
            // The string belongs to match, so it is copied into out before the pattern is
            // destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                out = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return out;
}

Font::~Font() {
    // The face goes first, because FT_Done_FreeType also destroys the faces still open in its
    // library.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

int Font::ClampSize(int px) { return std::clamp(px, 1, 256); }

void Font::UseSize(int px) {
    if (currentSize_ == px) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px));
    currentSize_ = px;
}

Font::SizeAtlas& Font::Size(int px) {
    auto it = sizes_.find(px);
    if (it != sizes_.end()) return it->second;
    // A std::map never moves its elements, so this reference stays valid when other sizes are
    // added.
    SizeAtlas& a = sizes_[px];
    int side = px > 40 ? 512 : 256;
    Image img(side, side, Color(1, 1, 1, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.SetPixel(x, y, Colors::white);
    a.texture = std::make_shared<Texture>(std::move(img), "font " + std::to_string(px));
    a.texture->wrap = TextureWrap::Clamp;
    a.texture->filter = TextureFilter::Bilinear;
    a.texture->mipmaps = false;
    // The white block counts as content of the first shelf, so the second one starts at row 5 or
    // above.
    a.rowHeight = 4;
    UseSize(px);
    const FT_Size_Metrics& m = face_->size->metrics;
    // FreeType reports 26.6 fixed point: 1216 becomes 19 pixels.
    a.metrics = {m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
    return a;
}

bool Font::Place(SizeAtlas& a, int w, int h, int& x, int& y) {
    Image& img = a.texture->image;
    // Each glyph reserves one extra column and row, a gap that keeps bilinear filtering from
    // blending in its neighbour.
    if (a.penX + w + 1 > img.width()) {
        a.penX = 0;
        a.penY += a.rowHeight + 1;
        a.rowHeight = 0;
    }
    while (a.penY + h + 1 > img.height()) {
        // A height of 256 can double to 512, 1024 and 2048; one more doubling would pass the
        // limit.
        if (img.height() * 2 > kMaxAtlasHeight || w + 1 > img.width()) return false;
        // Grow upwards: rows keep their pixel places, only the UVs move.
        Image bigger(img.width(), img.height() * 2, Color(1, 1, 1, 0));
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx) bigger.SetPixel(xx, yy, img.GetPixel(xx, yy));
        img = std::move(bigger);
        ++a.generation;
    }
    x = a.penX;
    y = a.penY;
    a.penX += w + 1;
    a.rowHeight = std::max(a.rowHeight, h);
    return true;
}

Glyph Font::Rasterise(SizeAtlas& a, char32_t cp, int px, int style) {
    Glyph g;
    UseSize(px);
    g.index = FT_Get_Char_Index(face_, cp);
    FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // about 11 degrees of slant
    // The shear factor 0x3333 / 0x10000 is 0.2, so a point 10 pixels above the baseline moves 2 to
    // the right. FT_Load_Glyph applies the transform, so it has to be set before the load.
    FT_Set_Transform(face_, (style & kFontItalic) ? &shear : nullptr, nullptr);
    FT_Error err = FT_Load_Glyph(face_, g.index, FT_LOAD_NO_BITMAP);
    FT_Set_Transform(face_, nullptr, nullptr);
    if (err != 0) return g;
    FT_GlyphSlot slot = face_->glyph;
    g.advance = slot->advance.x / 64.0f;
    if ((style & kFontBold) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // At 40 pixels this gives 80, or 1.25 pixels; below 16 pixels the floor of 32 holds it at
        // half a pixel.
        FT_Pos strength = std::max<FT_Pos>(px * 2, 32);  // 1/32 of the size, in 26.6 units
        FT_Outline_Embolden(&slot->outline, strength);
        g.advance += strength / 64.0f;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // Blanks end here with their advance set and a width of 0.
    if (w == 0 || h == 0) return g;
    int x, y;
    if (a.full || !Place(a, w, h, x, y)) {
        if (!a.full) Log::Warning("font: the glyph atlas of size " + std::to_string(px) + " is full");
        a.full = true;
        return g;  // the glyph keeps its advance but shows nothing
    }
    Image& img = a.texture->image;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            uint8_t cov = bm.buffer[r * bm.pitch + c];
            // FreeType's first row is the top one while the atlas counts rows from the bottom:
            // with h = 10, row 0 lands at y + 9.
            img.SetPixel(x + c, y + (h - 1 - r), Color(1, 1, 1, cov / 255.0f));
        }
    g.width = w;
    g.height = h;
    g.atlasX = x;
    g.atlasY = y;
    a.texture->MarkChanged();
    return g;
}

const Glyph& Font::GetGlyph(char32_t cp, int pixelSize, int style) {
    int px = ClampSize(pixelSize);
    SizeAtlas& a = Size(px);
    uint64_t key = (static_cast<uint64_t>(style & 3) << 32) | cp;
    auto it = a.glyphs.find(key);
    if (it != a.glyphs.end()) return it->second;
    // Glyphs without a bitmap are cached too, so they are not tried again. Rehashing leaves
    // element addresses alone, so callers may keep pointers to the result while the font lives.
    return a.glyphs.emplace(key, Rasterise(a, cp, px, style)).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right, int pixelSize) {
    if (!FT_HAS_KERNING(face_) || !left.index || !right.index) return 0;
    UseSize(ClampSize(pixelSize));
    FT_Vector v;
    if (FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_DEFAULT, &v) != 0) return 0;
    return v.x / 64.0f;
}

FontMetrics Font::Metrics(int pixelSize) { return Size(ClampSize(pixelSize)).metrics; }
const TexturePtr& Font::AtlasTexture(int pixelSize) { return Size(ClampSize(pixelSize)).texture; }
int Font::AtlasGeneration(int pixelSize) { return Size(ClampSize(pixelSize)).generation; }

Vec2 Font::WhiteUv(int pixelSize) {
    const Image& img = Size(ClampSize(pixelSize)).texture->image;
    // The point (2, 2) is the middle of the white block, so all texels that bilinear filtering
    // reads there are white.
    return {2.0f / img.width(), 2.0f / img.height()};
}

}  // namespace engine
