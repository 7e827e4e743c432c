// Label layout: wrap by words at glyph advances, overflow handling, alignment and glyph quads.
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace engine {

// Turns marked-up text into positioned glyph quads. Setters store a value and call Touch; the work
// waits until a reader or BuildMesh calls EnsureLayout, which runs LayoutAt to break chars_ into
// lines, applies the overflow mode and places the glyphs. OnRectResolved and WrapText borrow
// LayoutAt for measuring, overwriting lines_ and glyphOf_, so they mark the layout dirty again.
// Lengths are in label units: scale_ leads to the pixel size of the font atlas, and inv_ leads
// back.
void Label::Touch() {
    dirty_ = true;
    MarkChanged();
}

void Label::SetText(std::string text) {
    // Makes repeated calls with the same text cheap, as when an input field refreshes its label
    // every frame.
    if (text == text_ && !dirty_) return;
    text_ = std::move(text);
    ParseMarkup(text_, markup_, chars_);
    Touch();
}
void Label::SetFont(FontPtr font) {
    // font_ can still be null after this when no default font exists; the layout then stays empty.
    font_ = font ? std::move(font) : Font::Default();
    Touch();
}
void Label::SetFontFile(const std::string& path) {
    FontPtr f = Font::Load(path);
    if (!f) Log::Warning("label: the default font stands in for \"" + path + "\"");
    SetFont(std::move(f));
}
void Label::SetFontSize(int units) {
    fontSize_ = std::clamp(units, 1, 256);
    Touch();
}
void Label::SetAlignment(TextAlign a) {
    align_ = a;
    Touch();
}
void Label::SetVerticalAlignment(TextVerticalAlign a) {
    valign_ = a;
    Touch();
}
void Label::SetLineSpacing(float units) {
    // A NaN or infinite spacing would spread into every baseline and the block height.
    spacing_ = std::isfinite(units) ? units : 0;
    Touch();
}
void Label::SetOverflow(TextOverflow o) {
    overflow_ = o;
    Touch();
}
void Label::SetWrap(bool on) {
    wrap_ = on;
    Touch();
}
void Label::SetMarkup(bool on) {
    markup_ = on;
    // chars_ depends on the markup flag, so the text has to be parsed again.
    ParseMarkup(text_, markup_, chars_);
    Touch();
}
void Label::SetMaxLines(int lines) {
    maxLines_ = std::max(0, lines);
    Touch();
}

float Label::CurrentScale() const {
    UiRoot* r = root();
    float s = r ? r->scaleFactor() : 1.0f;
    // A zero, negative or non-finite scale falls back to 1, which keeps the division in UseScale
    // valid.
    return s > 0 && std::isfinite(s) ? s : 1.0f;
}

void Label::UseScale() {
    scale_ = CurrentScale();
    inv_ = 1.0f / scale_;
}

// 20 units at a scale of 1.5 give 30 pixels. The result stays within the sizes Font accepts and
// depends on scale_, so UseScale has to run first.
int Label::PixelSize(int units) const { return std::clamp(static_cast<int>(std::lround(units * scale_)), 1, 256); }

float Label::Measure(size_t begin, size_t end, int units) {
    int px = PixelSize(units);
    float x = 0;
    const Glyph* prev = nullptr;
    for (size_t i = begin; i < end; ++i) {
        // Relies on LayoutAt having filled glyphOf_ at this same size.
        const Glyph& g = *glyphOf_[i];
        x += (g.advance + (prev ? font_->Kerning(*prev, g, px) : 0)) * inv_;
        prev = &g;
    }
    return x;
}

void Label::LayoutAt(int units, float width, bool wrap) {
    int px = PixelSize(units);
    lines_.clear();
    glyphOf_.resize(chars_.size());
    // All glyphs are fetched before any line is broken, since Measure looks them up by index.
    for (size_t i = 0; i < chars_.size(); ++i) glyphOf_[i] = &font_->GetGlyph(chars_[i].cp, px, chars_[i].style & 3);
    size_t start = 0, lastSpace = std::string::npos;
    float x = 0, widthAtSpace = 0;
    const Glyph* prev = nullptr;
    for (size_t i = 0; i < chars_.size(); ++i) {
        char32_t cp = chars_[i].cp;
        if (cp == '\n') {
            // The line feed belongs to neither line: this one ends before it and the next starts
            // after it.
            lines_.push_back({start, i, x});
            start = i + 1;
            x = 0;
            lastSpace = std::string::npos;
            prev = nullptr;
            continue;
        }
        const Glyph& g = *glyphOf_[i];
        float adv = (g.advance + (prev ? font_->Kerning(*prev, g, px) : 0)) * inv_;
        // A blank never causes a break, and i > start puts at least one character on each wrapped
        // line, even when the width is smaller than a glyph.
        if (wrap && cp != ' ' && i > start && x + adv > width + 1e-3f) {
            if (lastSpace != std::string::npos) {
                // In "hello big world", if the r at 12 overflows, the line takes 0 to 9, the blank
                // at 9 is dropped and the next line starts at 10 with "wo" already measured.
                lines_.push_back({start, lastSpace, widthAtSpace});
                start = lastSpace + 1;
                x = Measure(start, i, units);
            } else {
                // One word longer than the line: it breaks between characters.
                lines_.push_back({start, i, x});
                start = i;
                x = 0;
            }
            lastSpace = std::string::npos;
            // The previous character may now be on the line above, in which case its kerning must
            // not count.
            adv = (g.advance + (i > start ? font_->Kerning(*glyphOf_[i - 1], g, px) : 0)) * inv_;
        }
        if (cp == ' ') {
            lastSpace = i;
            // Taken before the blank's own advance is added, so a break here gives the width
            // without it.
            widthAtSpace = x;
        }
        x += adv;
        prev = &g;
    }
    // Runs for empty text as well, so a layout has at least one line, possibly an empty one.
    lines_.push_back({start, chars_.size(), x});
    // A line's width leaves out the blanks it ends with.
    for (Line& l : lines_) {
        size_t e = l.end;
        while (e > l.begin && chars_[e - 1].cp == ' ') --e;
        // Only the width changes; the blanks stay in the line and still get placed.
        if (e != l.end) l.width = Measure(l.begin, e, units);
    }
}

float Label::BlockHeight(int units) const {
    // Without lines, size() - 1 would wrap around to a huge unsigned number.
    if (lines_.empty()) return 0;
    float lh = font_->Metrics(PixelSize(units)).lineHeight * inv_;
    // Spacing counts between lines only: 3 lines of 24 with a spacing of 2 make 76.
    return lines_.size() * lh + (lines_.size() - 1) * spacing_;
}

void Label::EnsureLayout() {
    Vec2 box = rect().size();
    if (!dirty_ && laidOutFor_ == box && scale_ == CurrentScale()) return;
    UseScale();
    // Cleared before the font check, so a label without a font settles as empty instead of being
    // laid out on every call.
    dirty_ = false;
    laidOutFor_ = box;
    lines_.clear();
    glyphs_.clear();
    placedGlyph_.clear();
    lineText_.clear();
    printed_ = Vec2(0);
    printedUnits_ = fontSize_;
    printedPx_ = PixelSize(fontSize_);
    if (!font_) return;
    bool wrap = wrap_ && overflow_ != TextOverflow::ResizeFreely;
    int units = fontSize_;
    for (;;) {
        LayoutAt(units, box.x, wrap);
        // Only ShrinkContent loops, one unit at a time, and it stops at 4 units even if the text
        // still does not fit.
        if (overflow_ != TextOverflow::ShrinkContent || units <= 4) break;
        bool fitsHeight = BlockHeight(units) <= box.y + 1e-3f;
        bool fitsWidth = true;
        for (const Line& l : lines_) fitsWidth = fitsWidth && l.width <= box.x + 1e-3f;
        if (fitsHeight && fitsWidth) break;
        --units;
    }
    printedUnits_ = units;
    int px = printedPx_ = PixelSize(units);
    FontMetrics m = font_->Metrics(px);
    m = {m.ascender * inv_, m.descender * inv_, m.lineHeight * inv_};
    if (overflow_ == TextOverflow::ClampContent) {
        // n lines need n * lineHeight + (n - 1) * spacing, so spacing is added to the box before
        // dividing: a box of 76 with lines of 24 and a spacing of 2 gives 78 / 26 = 3.
        size_t fit = static_cast<size_t>(std::max(0.0f, std::floor((box.y + spacing_ + 1e-3f) / (m.lineHeight + spacing_))));
        if (lines_.size() > fit) lines_.resize(fit);
    }
    if (maxLines_ > 0 && lines_.size() > static_cast<size_t>(maxLines_)) lines_.resize(maxLines_);

    // Measured after lines were dropped, so vertical alignment works on the lines that remain.
    float block = BlockHeight(units);
    const UiRect& r = rect();
    float top = valign_ == TextVerticalAlign::Top      ? r.max.y
                : valign_ == TextVerticalAlign::Middle ? r.center().y + block * 0.5f
                                                       : r.min.y + block;
    for (size_t li = 0; li < lines_.size(); ++li) {
        const Line& l = lines_[li];
        float x = align_ == TextAlign::Left ? r.min.x : align_ == TextAlign::Center ? r.center().x - l.width * 0.5f : r.max.x - l.width;
        // y grows upwards, so the baseline lies one ascender below the top and each further line
        // lies lower.
        float baseline = top - m.ascender - li * (m.lineHeight + spacing_);
        std::string text;
        const Glyph* prev = nullptr;
        for (size_t i = l.begin; i < l.end; ++i) {
            const StyledChar& c = chars_[i];
            const Glyph& g = *glyphOf_[i];
            if (prev) x += font_->Kerning(*prev, g, px) * inv_;
            glyphs_.push_back({c.cp, {x, baseline}, c.color, c.style, static_cast<int>(li)});
            // Must stay index for index with glyphs_, because BuildMesh reads the two together.
            placedGlyph_.push_back(&g);
            x += g.advance * inv_;
            prev = &g;
            AppendUtf8(text, c.cp);
        }
        lineText_.push_back(std::move(text));
        printed_.x = std::max(printed_.x, l.width);
    }
    printed_.y = block;
    atlasGeneration_ = font_->AtlasGeneration(px);
}

std::string Label::WrapText(std::string_view text) {
    std::string out(text);
    if (!font_) return out;
    std::vector<StyledChar> own;
    // The label's own characters wait in own while LayoutAt works on the given text; the second
    // swap restores them.
    chars_.swap(own);
    ParseMarkup(text, markup_, chars_);
    UseScale();
    LayoutAt(fontSize_, rect().width(), true);
    // Edits from the back so earlier offsets stay valid: a blank that broke a line becomes the
    // line feed; a word broken between characters gets one inserted.
    for (size_t k = lines_.size(); k-- > 1;) {
        const Line& prev = lines_[k - 1];
        const Line& line = lines_[k];
        if (prev.end >= chars_.size()) continue;
        if (chars_[prev.end].cp == '\n') continue;
        // source is an offset into the original text, so the markup around the character is left
        // alone.
        if (chars_[prev.end].cp == ' ' && line.begin == prev.end + 1) out[chars_[prev.end].source] = '\n';
        else out.insert(out.begin() + chars_[line.begin].source, '\n');
    }
    chars_.swap(own);
    lines_.clear();
    // lines_ and glyphOf_ described the other text, so the next reader has to lay out again.
    dirty_ = true;
    return out;
}

const std::vector<std::string>& Label::lines() {
    EnsureLayout();
    return lineText_;
}
const std::vector<PlacedGlyph>& Label::glyphs() {
    EnsureLayout();
    return glyphs_;
}
Vec2 Label::printedSize() {
    EnsureLayout();
    return printed_;
}
int Label::printedFontSize() {
    EnsureLayout();
    return printedUnits_;
}

bool Label::OnRectResolved() {
    if (overflow_ != TextOverflow::ResizeHeight && overflow_ != TextOverflow::ResizeFreely) return false;
    if (!font_) return false;
    UseScale();
    // ResizeFreely measures without wrapping, so its width comes from the longest paragraph.
    LayoutAt(fontSize_, rect().width(), overflow_ == TextOverflow::ResizeHeight && wrap_);
    Vec2 want = rect().size();
    want.y = BlockHeight(fontSize_);
    if (overflow_ == TextOverflow::ResizeFreely) {
        want.x = 0;
        for (const Line& l : lines_) want.x = std::max(want.x, l.width);
    }
    Vec2 change = want - rect().size();
    // Changes under 0.01 are ignored, so rounding alone does not report a new size.
    if (std::abs(change.x) < 0.01f && std::abs(change.y) < 0.01f) return false;
    size += change;
    dirty_ = true;
    return true;
}

const Texture* Label::texture() const { return font_ ? font_->AtlasTexture(printedPx_).get() : nullptr; }

bool Label::MeshStale() const {
    // The generation check covers another label that grew the shared atlas: this layout still
    // holds, but its UVs do not.
    return dirty_ || laidOutFor_ != rect().size() || scale_ != CurrentScale() ||
           (font_ && font_->AtlasGeneration(printedPx_) != atlasGeneration_);
}

void Label::BuildMesh(std::vector<UiVertex>& q) {
    EnsureLayout();
    if (!font_) return;
    int px = printedPx_;
    const Image& atlas = font_->AtlasTexture(px)->image;
    // Every glyph was rasterised by the layout, so the atlas's size (and the UVs) are final here.
    atlasGeneration_ = font_->AtlasGeneration(px);
    // Read on each build, because growth changes the atlas height and with it the v coordinates.
    float iw = 1.0f / atlas.width(), ih = 1.0f / atlas.height();
    Vec2 white = font_->WhiteUv(px);
    // Glyph bitmaps are in pixels of the size rasterised; the quads are in units.
    float thickness = std::max(1.0f, px / 14.0f) * inv_;
    // At 20 pixels the underline starts 2.4 pixels below the baseline and the strike 5.6 above it,
    // each about 1.4 thick.
    float under = px * 0.12f * inv_, strike = px * 0.28f * inv_;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        const PlacedGlyph& pg = glyphs_[i];
        const Glyph& g = *placedGlyph_[i];
        if (g.width > 0) {
            // The bottom-left corner: a top of 14 and a height of 18 put it 4 pixels below the
            // baseline, or 2 units at a scale of 2.
            Vec2 p0(pg.pen.x + g.left * inv_, pg.pen.y + (g.top - g.height) * inv_);
            AddUiQuad(q, p0, p0 + Vec2(g.width, g.height) * inv_, {g.atlasX * iw, g.atlasY * ih},
                      {(g.atlasX + g.width) * iw, (g.atlasY + g.height) * ih}, pg.color);
        }
        // Underline and strike-through under each glyph's advance, in its colour.
        float x1 = pg.pen.x + g.advance * inv_;
        // Outside the width test, so blanks are underlined too. The white texels let lines share
        // the glyphs' texture.
        if (pg.style & kMarkupUnderline)
            AddUiQuad(q, {pg.pen.x, pg.pen.y - under - thickness}, {x1, pg.pen.y - under}, white, white, pg.color);
        if (pg.style & kMarkupStrike)
            AddUiQuad(q, {pg.pen.x, pg.pen.y + strike}, {x1, pg.pen.y + strike + thickness}, white, white, pg.color);
    }
}

}  // namespace engine
