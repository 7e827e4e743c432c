// Number parsing on std::from_chars, which reads the C locale's form whatever the process locale is.
#include "engine/NumberParse.h"

#include <charconv>
#include <climits>
#include <string>

namespace engine {
namespace {

// A fixed list instead of std::isspace, whose answer depends on the process locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text, not a copy. Text of blanks alone comes back empty,
// which the parsers reject.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Strips one leading '+' (from_chars takes only '-'); a sign must be followed by a digit
// or the separator, so "+-1" and "--1" stay errors.
bool StripPlus(std::string_view& s) {
    // Empty text passes here, so callers test for it themselves. A leading '-' is left in place
    // for from_chars.
    if (s.empty() || s[0] != '+') return true;
    s.remove_prefix(1);
    return !s.empty() && s[0] != '-';
}

// The text in from_chars' form: digits, '.', 'e', sign; anything else rejects the text.
bool Normalise(std::string_view s, std::string_view separator, std::string& out) {
    out.clear();
    bool seenSeparator = false;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        // Compared as a whole string, as a separator may take more than one byte. With a comma as
        // separator "1,5" becomes "1.5", while a '.' in the input falls through and is rejected.
        if (s.compare(i, separator.size(), separator) == 0) {
            if (seenSeparator) return false;
            seenSeparator = true;
            out += '.';
            i += separator.size();
            continue;
        }
        // Only the characters are checked, not their places. In "1-2" from_chars stops at the
        // second sign, and the end check in ParseReal rejects the text.
        const bool allowed = (c >= '0' && c <= '9') || c == 'e' || c == 'E' || c == '-' || c == '+';
        if (!allowed) return false;
        out += c;
        ++i;
    }
    return true;
}

// Parsing straight into T applies that type's own range: "1e39" is a valid double but fails as a
// float.
template <typename T>
std::optional<T> ParseReal(std::string_view text, const Culture& culture) {
    std::string_view s = Trim(text);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    std::string buffer;
    // Letters other than an exponent (inf, nan, hex) never reach from_chars.
    if (!Normalise(s, culture.decimalSeparator(), buffer)) return std::nullopt;
    T value{};
    const char* end = buffer.data() + buffer.size();
    auto r = std::from_chars(buffer.data(), end, value, std::chars_format::general);
    // Both tests are needed: ec reports no number or one out of range, while ptr shows leftovers,
    // as in "1e", where only the "1" is read.
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> NumberParse::ParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture);
}

std::optional<float> NumberParse::ParseFloat(std::string_view text, const Culture& culture) {
    return ParseReal<float>(text, culture);
}

// The culture is unused because no separator is accepted: from_chars stops at the '.' in "1.5" or
// the 'e' in "1e3", and the end check then fails.
std::optional<long long> NumberParse::ParseInt(std::string_view text, const Culture&) {
    std::string_view s = Trim(text);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    long long value = 0;
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, value, 10);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return value;
}

std::optional<int> NumberParse::ParseInt32(std::string_view text, const Culture& culture) {
    const auto v = ParseInt(text, culture);
    // The empty case must come first, since *v is undefined without a value. 2147483648 parses as
    // a long long and is turned away here.
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

namespace {
// Both parameters share T, so each overload below must call the parser that returns exactly its
// out type.
template <typename T>
bool Assign(const std::optional<T>& v, T& out) {
    if (v) out = *v;
    return v.has_value();
}
}  // namespace

bool NumberParse::TryParse(std::string_view text, double& out, const Culture& c) {
    return Assign(ParseDouble(text, c), out);
}
bool NumberParse::TryParse(std::string_view text, float& out, const Culture& c) {
    return Assign(ParseFloat(text, c), out);
}
bool NumberParse::TryParse(std::string_view text, long long& out, const Culture& c) {
    return Assign(ParseInt(text, c), out);
}
bool NumberParse::TryParse(std::string_view text, int& out, const Culture& c) {
    return Assign(ParseInt32(text, c), out);
}

}  // namespace engine
