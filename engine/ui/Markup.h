// The toolkit's text markup: [b] [i] [u] [s] and their closing tags, a colour as [rrggbb] or
// [rrggbbaa], [-] to return to the previous colour, and [[ for a literal bracket. Anything else in
// brackets, or a bracket never closed, is shown as written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

enum MarkupStyle : uint8_t { kMarkupBold = 1, kMarkupItalic = 2, kMarkupUnderline = 4, kMarkupStrike = 8 };

struct StyledChar {
    char32_t cp = 0;
    uint8_t style = 0;
    Color color = Colors::white;
    uint32_t source = 0;  // byte offset of the character in the marked-up text
};

// Decodes UTF-8 text into styled characters (invalid bytes become U+FFFD); with markup off every
// character is plain and white.
void ParseMarkup(std::string_view text, bool markup, std::vector<StyledChar>& out);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// Decodes the code point at i and moves i past it.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace engine
