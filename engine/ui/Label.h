// A text widget: markup, alignment, line spacing, word wrap and overflow (shrink, clamp, resize),
// laid out in glyph advances with kerning, rasterised at the size it is drawn on the window. The layout is redone only when the text, its settings,
// the rectangle or the glyph atlas change.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextOverflow {
    ShrinkContent,  // smaller font sizes until the text fits
    ClampContent,   // lines that do not fit are dropped
    ResizeFreely,   // one line per paragraph; the widget takes the text's size
    ResizeHeight,   // wraps at the width; the widget takes the text's height
};

// A character as placed: its pen position on the baseline, in the label's own units.
struct PlacedGlyph {
    char32_t cp = 0;
    Vec2 pen{0};
    Color color = Colors::white;
    uint8_t style = 0;
    int line = 0;
};

class Label : public Widget {
public:
    void SetText(std::string text);
    const std::string& text() const { return text_; }
    // A null font means the default one.
    void SetFont(FontPtr font);
    // A font file that cannot load is logged and the default font stands in.
    void SetFontFile(const std::string& path);
    const FontPtr& font() const { return font_; }
    void SetFontSize(int units);
    int fontSize() const { return fontSize_; }
    void SetAlignment(TextAlign a);
    void SetVerticalAlignment(TextVerticalAlign a);
    void SetLineSpacing(float units);  // added between lines
    void SetOverflow(TextOverflow o);
    void SetWrap(bool on);
    void SetMarkup(bool on);
    void SetMaxLines(int lines);  // 0: no limit

    // The text with line feeds where it wraps at the current width, its markup untouched (a
    // typewriter types pre-wrapped text so that its lines do not re-flow while it types).
    std::string WrapText(std::string_view text);
    // The layout for the current rectangle (tests and the typewriter read it).
    const std::vector<std::string>& lines();
    const std::vector<PlacedGlyph>& glyphs();
    Vec2 printedSize();
    int printedFontSize();

    const Texture* texture() const override;
    void BuildMesh(std::vector<UiVertex>& quads) override;
    bool OnRectResolved() override;

protected:
    bool MeshStale() const override;

private:
    struct Line {
        size_t begin, end;
        float width;
    };
    void Touch();
    void EnsureLayout();
    // Sizes are in units; glyphs come from the atlas of the matching pixel size.
    void LayoutAt(int units, float width, bool wrap);
    float Measure(size_t begin, size_t end, int units);
    float BlockHeight(int units) const;
    float CurrentScale() const;
    void UseScale();
    int PixelSize(int units) const;

    std::string text_;
    FontPtr font_ = Font::Default();
    int fontSize_ = 20;
    TextAlign align_ = TextAlign::Left;
    TextVerticalAlign valign_ = TextVerticalAlign::Top;
    float spacing_ = 0;
    TextOverflow overflow_ = TextOverflow::ShrinkContent;
    bool wrap_ = true;
    bool markup_ = true;
    int maxLines_ = 0;

    std::vector<StyledChar> chars_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<const Glyph*> glyphOf_;      // per character, at the size last laid out
    std::vector<const Glyph*> placedGlyph_;  // per placed glyph
    std::vector<std::string> lineText_;
    bool dirty_ = true;
    Vec2 laidOutFor_{-1};
    int printedUnits_ = 20;
    int printedPx_ = 20;
    float scale_ = 1, inv_ = 1;  // window pixels per unit, so text is rasterised at its drawn size
    Vec2 printed_{0};
    int atlasGeneration_ = -1;
};

}  // namespace engine
