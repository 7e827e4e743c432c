// Markup parsing and the small UTF-8 helpers the text widgets share.
#include "engine/ui/Markup.h"

#include <optional>

namespace engine {

// Text is decoded from UTF-8 into styled characters in one pass over a byte index. ParseMarkup
// offers each bracketed run to ApplyTag, which edits the style bits and the colour stack of that
// one call. Whatever is not a tag goes to NextCodePoint, which decodes one character and moves the
// index on. That function reads s[i] before any check, so its callers must keep i below the size.
// AppendUtf8 does the reverse conversion and shares no state with the parser.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's top bits tell how many continuation bytes follow; a stray continuation byte
    // or one from 0xF8 up gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: E2 82 AC starts as 2, becomes 0x82, then
    // 0x20AC.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded by itself
        // next: C3 followed by 'A' gives U+FFFD and then 'A'.
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {
std::optional<Color> HexColour(std::string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) return std::nullopt;
    // Alpha starts at 255, so a six-digit colour is opaque.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < tag.size(); k += 2) {
        int byte = 0;
        for (size_t j = k; j < k + 2; ++j) {
            char ch = tag[j];
            int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
            if (d < 0) return std::nullopt;
            byte = byte * 16 + d;
        }
        v[k / 2] = static_cast<uint8_t>(byte);
    }
    return Color::FromBytes(v[0], v[1], v[2], v[3]);
}

// Applies a tag; false when it is not one of ours (it is then shown as text).
bool ApplyTag(std::string_view tag, uint8_t& style, std::vector<Color>& colours) {
    static constexpr struct {
        const char* name;
        uint8_t bit;
    } kStyles[] = {{"b", kMarkupBold}, {"i", kMarkupItalic}, {"u", kMarkupUnderline}, {"s", kMarkupStrike}};
    for (auto& s : kStyles) {
        // Styles are bits, not counters: after [b][b] a single [/b] ends bold.
        if (tag == s.name) return style |= s.bit, true;
        if (tag.size() == 2 && tag[0] == '/' && tag.substr(1) == s.name) return style &= ~s.bit, true;
    }
    if (tag == "-") {
        // The white at the bottom is never popped, since ParseMarkup reads colours.back() for each
        // character; a surplus [-] is swallowed without effect.
        if (colours.size() > 1) colours.pop_back();
        return true;
    }
    if (auto c = HexColour(tag)) return colours.push_back(*c), true;
    return false;
}
}  // namespace

void ParseMarkup(std::string_view text, bool markup, std::vector<StyledChar>& out) {
    out.clear();
    uint8_t style = 0;
    std::vector<Color> colours{Colors::white};
    size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '[') {
            if (i + 1 < text.size() && text[i + 1] == '[') {
                out.push_back({'[', style, colours.back(), static_cast<uint32_t>(i)});
                i += 2;
                continue;
            }
            size_t close = text.find(']', i + 1);
            // The longest tag, [rrggbbaa], has its closing bracket 9 bytes after the opening one.
            // When ApplyTag refuses, nothing has changed and the bracket falls through to be
            // decoded as text.
            if (close != std::string_view::npos && close - i <= 9 &&
                ApplyTag(text.substr(i + 1, close - i - 1), style, colours)) {
                i = close + 1;
                continue;
            }
        }
        size_t from = i;
        char32_t cp = NextCodePoint(text, i);
        // Dropping carriage returns turns a CR LF pair into a single line feed.
        if (cp == '\r') continue;
        out.push_back({cp, style, colours.back(), static_cast<uint32_t>(from)});
    }
}

}  // namespace engine
