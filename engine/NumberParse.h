// Strict number parsing of texts: a culture's decimal separator, never the system locale,
// and never a silent zero for text that is not a number.
#pragma once

#include "engine/Culture.h"

#include <optional>
#include <string_view>

namespace engine {

class NumberParse {
public:
    // Accepted: optional blanks (space, tab, CR, LF), an optional '+' or '-', digits with at
    // most one decimal separator of the culture, an optional exponent ("1.5e-3"), optional
    // blanks. Rejected (nullopt): empty text, trailing characters ("12abc"), group separators
    // ("1,000"), infinities and NaN, and values beyond the type's range, large or tiny.
    static std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
    static std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
    // Digits only, with an optional sign; no decimals, no exponent.
    static std::optional<long long> ParseInt(std::string_view text, const Culture& culture = Culture::Invariant());
    // The same within int's range.
    static std::optional<int> ParseInt32(std::string_view text, const Culture& culture = Culture::Invariant());

    // Bool-returning forms; `out` is left unchanged on failure.
    static bool TryParse(std::string_view text, double& out, const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, float& out, const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, long long& out, const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, int& out, const Culture& culture = Culture::Invariant());
};

}  // namespace engine
