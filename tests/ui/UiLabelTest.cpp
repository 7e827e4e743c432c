// Label layout: word wrap in glyph advances, overflow modes, alignment, markup and fonts.
#include "engine/Localization.h"
#include "engine/Log.h"
#include "ui/UiFixture.h"

using namespace engine;

namespace {
// The fixture's screen: 720 pixels for 768 units, so a 20-unit font is rasterised at 19 pixels.
constexpr float kScale = 720 / 768.0f;
// Fonts are rasterised at whole pixels: 20 units * 0.9375 = 18.75, rounded to 19. Inside the test
// bodies the name Px means the fixture's point conversion instead, which hides this function.
int Px(int units) { return static_cast<int>(std::lround(units * kScale)); }

// The width of plain text at a size, in glyph advances with kerning, as the label measures it.
float Advance(const std::string& text, int units = 20, int style = 0) {
    // Measures in pixels at the rounded size and converts back at the end. Text is therefore
    // slightly wider than its nominal size suggests, since 19 px is about 20.27 units, and the
    // expected widths must include that.
    FontPtr f = Font::Default();
    int px = Px(units);
    float x = 0;
    const Glyph* prev = nullptr;
    // Each byte is taken as one code point, so this holds for ASCII text only.
    for (char c : text) {
        const Glyph& g = f->GetGlyph(static_cast<unsigned char>(c), px, style);
        // Kerning applies between two neighbours, so the first glyph has none.
        x += g.advance + (prev ? f->Kerning(*prev, g, px) : 0);
        prev = &g;
    }
    return x / kScale;
}
// Same round trip as Advance: read at the rounded pixel size, then divided back into units so that
// tests can compare with widget sizes.
FontMetrics Metrics(int units = 20) {
    FontMetrics m = Font::Default()->Metrics(Px(units));
    return {m.ascender / kScale, m.descender / kScale, m.lineHeight / kScale};
}
}  // namespace

class LabelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so Advance and Metrics never
        // meet a null font.
        ASSERT_NE(Font::Default(), nullptr) << "the default font must be installed";
    }
    // Adds a new label at every call, so a test that calls it twice has two labels on the page.
    // The layout runs last so that the text and size are in place when results are read.
    Label& Text(const std::string& text, Vec2 size) {
        Label& l = Add<Label>("Label", size);
        l.SetText(text);
        Layout();
        return l;
    }
};

TEST_F(LabelTest, WrapsAtWordsWithinTheWidthMeasuredInAdvances) {
    // Just wide enough for the longer of the two expected lines, with half a unit to spare for
    // rounding. The check below makes sure that a third word does not fit in this font.
    float w = std::max(Advance("alpha beta"), Advance("gamma delta")) + 0.5f;
    ASSERT_GT(Advance("alpha beta gamma"), w);
    Label& l = Text("alpha beta gamma delta", {w, 200});
    EXPECT_EQ(l.lines(), (std::vector<std::string>{"alpha beta", "gamma delta"}));
    // The printed width is that of the widest line, not the width of the label.
    EXPECT_NEAR(l.printedSize().x, std::max(Advance("alpha beta"), Advance("gamma delta")), 0.01f);

    // A word longer than the line breaks between characters; a line feed always breaks.
    l.SetText("abcdefghijklmnopqrstuvwxyz\nz");
    // Ten letters fit, so the 26 letters need at least two lines and "z" adds one more. The exact
    // count depends on the font's glyph widths, hence a minimum below. The size is a plain field,
    // so a new layout is needed.
    l.size.x = Advance("abcdefghij") + 0.5f;
    Layout();
    ASSERT_GE(l.lines().size(), 3u);
    EXPECT_EQ(l.lines()[0], "abcdefghij");
    EXPECT_EQ(l.lines().back(), "z");
    for (auto& line : l.lines()) EXPECT_LE(Advance(line), l.size.x);
}

TEST_F(LabelTest, OverflowShrinksClampsOrResizes) {
    std::string text = "one two three four five six seven eight nine ten eleven twelve";
    FontMetrics m = Metrics();

    // The text needs more than two lines at 20 units, so the default overflow mode has to lower
    // the font size to fit it into the box.
    Label& shrink = Text(text, {150, 2 * m.lineHeight});
    EXPECT_LT(shrink.printedFontSize(), 20);
    EXPECT_LE(shrink.printedSize().y, 2 * m.lineHeight + 0.01f);
    // Measured at the reduced size, as the lines were wrapped for that size and could be too wide
    // at 20.
    for (auto& line : shrink.lines()) EXPECT_LE(Advance(line, shrink.printedFontSize()), 150.01f);

    // The 3 extra units are not enough for a third line, so clamping keeps two whole lines at full
    // size and drops the rest.
    Label& clamp = Text(text, {150, 2 * m.lineHeight + 3});
    clamp.SetOverflow(TextOverflow::ClampContent);
    EXPECT_EQ(clamp.printedFontSize(), 20);
    EXPECT_EQ(clamp.lines().size(), 2u);

    Label& grow = Add<Label>("Grow", {150, 10});
    grow.SetOverflow(TextOverflow::ResizeHeight);
    grow.SetLineSpacing(4);
    grow.SetText(text);
    Layout();
    size_t n = grow.lines().size();
    ASSERT_GT(n, 2u);
    // There is spacing between lines but not after the last: 5 lines would give 5 line heights
    // plus 4 * 4 = 16 units. The starting height of 10 plays no part.
    EXPECT_NEAR(grow.rect().height(), n * m.lineHeight + (n - 1) * 4, 0.01f);
    EXPECT_NEAR(grow.rect().width(), 150, 0.01f);
}

TEST_F(LabelTest, AlignmentPlacesLinesWithinTheRectangle) {
    Label& l = Text("Hi", {300, 100});
    struct Case {
        TextAlign a;
        float expectStart;
    } cases[] = {{TextAlign::Left, -150}, {TextAlign::Center, -Advance("Hi") / 2}, {TextAlign::Right, 150 - Advance("Hi")}};
    for (auto& c : cases) {
        l.SetAlignment(c.a);
        ASSERT_FALSE(l.glyphs().empty());
        EXPECT_NEAR(l.glyphs()[0].pen.x, c.expectStart, 0.01f);
    }
    l.SetVerticalAlignment(TextVerticalAlign::Bottom);
    FontMetrics m = Metrics();
    // The last line rests on the bottom edge at -50, its top is one line height above that, and
    // the baseline lies one ascender below the top. With a line height of 24 and an ascender of 18
    // the pen would be at -44.
    EXPECT_NEAR(l.glyphs()[0].pen.y, -50 + m.lineHeight - m.ascender, 0.01f);
}

TEST_F(LabelTest, MarkupStylesColoursAndEscapes) {
    // "[[" stands for one literal bracket, so "[[b]" shows as "[b]" and opens no tag.
    Label& l = Text("[b]Bold[/b] [ff0000]red [00ff0080]half[-] back[-] [[b] [u]u[/u][s]s[/s]", {1000, 100});
    ASSERT_EQ(l.lines().size(), 1u);
    EXPECT_EQ(l.lines()[0], "Bold red half back [b] us");
    const auto& g = l.glyphs();
    // Glyph indices match the shown string, spaces included: "Bold" is 0 to 3, "red" starts at 5,
    // "half" at 9, "back" at 14, "[b]" at 19, then "u" is 23 and "s" is 24.
    auto at = [&](size_t i) { return g.at(i); };
    EXPECT_TRUE(at(0).style & kMarkupBold);
    EXPECT_FALSE(at(4).style & kMarkupBold);
    EXPECT_EQ(at(5).color, Colors::red);
    // Eight digits carry alpha as the last byte: 80 in hex is 128.
    EXPECT_EQ(at(9).color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(at(14).color, Colors::red);   // [-] went back to red
    EXPECT_EQ(at(19).color, Colors::white);  // and then to the label's own
    EXPECT_TRUE(at(23).style & kMarkupUnderline);
    EXPECT_TRUE(at(24).style & kMarkupStrike);
    // Bold glyphs are wider than regular ones.
    EXPECT_GT(Advance("Bold", 20, kFontBold), Advance("Bold"));
}

TEST_F(LabelTest, MalformedMarkupIsShownAsText) {
    // Brackets that form no valid tag stay visible. Closing tags with nothing open are still tags,
    // so "[-][/b] stray" loses both and keeps its leading space.
    struct Case {
        const char* in;
        const char* shown;
    } cases[] = {
        {"[b unclosed", "[b unclosed"},
        {"[zzz] tag", "[zzz] tag"},
        {"[ff00] short", "[ff00] short"},
        {"[-][/b] stray", " stray"},
        {"end [", "end ["},
    };
    Label& l = Text("", {1000, 100});
    for (auto& c : cases) {
        l.SetText(c.in);
        ASSERT_EQ(l.lines().size(), 1u) << c.in;
        EXPECT_EQ(l.lines()[0], c.shown);
    }
    // With markup off every bracket is text.
    l.SetMarkup(false);
    l.SetText("[b]x");
    EXPECT_EQ(l.lines()[0], "[b]x");
}

TEST_F(LabelTest, AColourTagIsNeverCutByWrapping) {
    // Room for one "redred" only, so the break falls while the colour tag is still open.
    float w = Advance("redred") + 0.5f;
    Label& l = Text("[ff0000]redred redred[-] plain", {w, 300});
    EXPECT_EQ(l.lines(), (std::vector<std::string>{"redred", "redred", "plain"}));
    for (const PlacedGlyph& g : l.glyphs()) {
        EXPECT_NE(g.cp, U'[');
        EXPECT_EQ(g.color, g.line < 2 ? Colors::red : Colors::white);
    }
}

TEST_F(LabelTest, AMissingFontFileFallsBackToTheDefault) {
    // Capture has to surround SetFontFile, because the warning is logged during that call.
    Log::StartCapture();
    Label& l = Text("x", {100, 40});
    l.SetFontFile("/nonexistent/font.ttf");
    auto lines = Log::StopCapture();
    EXPECT_EQ(l.font(), Font::Default());
    EXPECT_EQ(l.lines()[0], "x");
    bool warned = false;
    // Searches every captured line for part of the message, so other log output does not disturb
    // the test.
    for (auto& line : lines) warned = warned || line.text.find("default font stands in") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(LabelTest, LocalisedLabelFollowsTheLanguage) {
    // The language table is shared by the whole process, so the test starts from an empty one and
    // clears it again at the end.
    Localization::Clear();
    ASSERT_TRUE(Localization::Load("key\tenglish\titalian\nHELLO\tHello\tCiao\n"));
    Localization::SetLanguage("english");
    Label& l = Add<Label>("Greeting", {200, 40});
    l.sceneObject().AddComponent<LocalizedLabel>().SetKey("HELLO");
    // The localised text reaches the label during a frame, so one has to run after setting the key
    // and after each change of language.
    rt.Frame(0.02f);
    EXPECT_EQ(l.text(), "Hello");
    Localization::SetLanguage("italian");
    rt.Frame(0.02f);
    EXPECT_EQ(l.text(), "Ciao");
    Localization::Clear();
    Localization::SetLanguage("english");
}

TEST_F(LabelTest, WrapTextInsertsLineFeedsAndKeepsTheMarkup) {
    float w = std::max(Advance("alpha beta", 20, kFontBold), Advance("gamma delta")) + 0.5f;  // bold is wider
    Label& l = Text("", {w, 300});
    // The line feed takes the place of the space at the break and comes before the colour tag, so
    // the tag stays with its word.
    EXPECT_EQ(l.WrapText("[b]alpha[/b] beta [ff0000]gamma[-] delta"), "[b]alpha[/b] beta\n[ff0000]gamma[-] delta");
    l.size.x = Advance("abcde") + 0.5f;
    Layout();
    // A break inside a word adds a line feed and removes nothing. The line feed already in the
    // text stays.
    EXPECT_EQ(l.WrapText("abcdefgh\nxy"), "abcde\nfgh\nxy");
    // The label's own text is left as it was.
    l.SetText("kept");
    l.WrapText("something else entirely");
    EXPECT_EQ(l.lines()[0], "kept");
}
