// Composite formatting of the game's texts: "{0:00}:{1:00.00}", "{0,-5}", "{0:#,##0;-#,##0;}",
// "{0:HH:mm}" ..., with the separators and names of a Culture (never the system's locale).
#pragma once

#include "engine/Culture.h"
#include "engine/DateTime.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a composite format. Texts are viewed, not copied: an argument is
// only for the duration of the call that formats it.
class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<long long>(v)) {}
    FormatArg(long v) : value_(static_cast<long long>(v)) {}
    FormatArg(long long v) : value_(v) {}
    FormatArg(unsigned v) : value_(static_cast<long long>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<long long>(v)) {}
    FormatArg(unsigned long long v) : value_(static_cast<long long>(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(bool v) : value_(std::string_view(v ? "True" : "False")) {}
    FormatArg(char v) = delete;  // ambiguous: a letter or a small number; convert explicitly
    FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(v) {}
    FormatArg(const std::string& v) : value_(std::string_view(v)) {}
    FormatArg(const DateTime& v) : value_(v) {}

    using Value = std::variant<long long, double, float, std::string_view, DateTime>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

class TextFormat {
public:
    // Replaces each format item {index[,alignment][:format]} of fmt by its argument.
    // "{{" and "}}" stand for braces. A malformed item (no closing brace, no index, a bad
    // alignment) or a stray '}' is copied literally and logged; an item whose index has no
    // argument is copied literally and logged.
    static std::string FormatList(const Culture& culture, std::string_view fmt, std::span<const FormatArg> args);
    static void AppendList(std::string& out, const Culture& culture, std::string_view fmt,
                           std::span<const FormatArg> args);

    // One value with one format ("0.00", "N2", "HH:mm", "" for the plain value).
    //
    // Numbers: custom formats with '0', '#', '.', ',' (grouping, or division by 1000 before
    // the point), '%', quoted and escaped literals, and up to three sections
    // positive;negative;zero (an empty negative section uses the first one with a minus;
    // a third section that is present but empty prints nothing for zero; a value that rounds
    // to zero takes the zero section). Standard formats: N, F, D (integers), P, E, G, R,
    // X (integers), each with an optional precision. Rounding is half away from zero on the
    // decimal digits of the value: 15 significant digits of a double (so that 1.005 and 0.125
    // round up as written), the shortest round-trip digits of a float, all digits of an
    // integer. A result of zero never carries a minus. An unknown standard format, or one that
    // does not apply to the value, logs a warning and gives the plain value.
    //
    // Dates: the standard formats d D t T f F g G s u o r and the custom letters
    // d M y h H m s f F t and K, with '/' and ':' as the culture's separators.
    // Texts ignore the format.
    static std::string FormatValue(const Culture& culture, const FormatArg& arg, std::string_view format = {});
    static void AppendValue(std::string& out, const Culture& culture, const FormatArg& arg,
                            std::string_view format);
};

template <typename... Args>
std::string Format(const Culture& culture, std::string_view fmt, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TextFormat::FormatList(culture, fmt, list);
}

// Machine-readable text: the invariant culture.
template <typename... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    return Format(Culture::Invariant(), fmt, args...);
}

}  // namespace engine
