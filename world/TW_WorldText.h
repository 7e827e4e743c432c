// Splitting of the world database texts into lines and ';' fields, and their numbers read
// with en-US rules whatever the player's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TW_WorldText {
public:
    // Lines separated by line feeds; a carriage return before the feed is dropped, so
    // files saved with CRLF read the same. Empty lines are kept: callers skip them.
    static std::vector<std::string_view> Lines(std::string_view text);
    // Fields separated by ';' (the last may be empty).
    static std::vector<std::string_view> Fields(std::string_view line);
    static std::string_view Trim(std::string_view text);

    static std::optional<float> Float(std::string_view text);
    static std::optional<int> Int(std::string_view text);

    // The default general text of a single-precision value (up to seven significant
    // digits, '.' as separator, no grouping) that waypoint uids are made of.
    static std::string FloatText(float value);
};
