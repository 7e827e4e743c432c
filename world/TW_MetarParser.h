// The subset of airport routine weather reports the game understands: cloud layers, CAVOK,
// wind, and the weather phenomena that make a sky foggy, rainy, snowy or stormy. Plain
// string tests over the report's groups; no regular expressions.
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Random;
}
class TW_Weather;

class TW_MetarParser {
public:
    TW_MetarParser() = delete;

    // Fills the sky, wind and turbulence fields of weather from one report-file record
    // ("IDENT group group ..."). Groups that do not parse are skipped or read as far as they
    // go; nothing here fails. Wind and clouds come from the observation only (not from
    // remarks or trends), the weather kind from everything before the remarks. A variable or
    // unreadable wind direction is drawn from random; a wind without a speed is left calm.
    static void Parse(std::string_view record, TW_Weather& weather, engine::Random& random);

    // The record's groups after the identifier, without the first "AUTO"; empty groups
    // (repeated blanks) are left out.
    static std::vector<std::string_view> Groups(std::string_view record);
    // The text before the first blank (the whole record when it has none).
    static std::string_view Identifier(std::string_view record);
    // The record from its first blank on, the blank included; empty when it has none.
    static std::string_view Report(std::string_view record);

    // A present-weather group: an optional intensity ('+' or '-'), "VC" or "RE", and one or
    // more two-letter codes (descriptors, precipitation, obscurations, other phenomena), such
    // as "-SHRA", "VCTS", "BCFG", "RESN". Words that merely contain such letters ("TEMPO",
    // "NOSIG", "DSNT") are not.
    static bool IsWeatherGroup(std::string_view group);
    // Whether the weather group holds one of the codes.
    static bool HasCode(std::string_view group, std::initializer_list<std::string_view> codes);

    // A record that reads as a report: an identifier of 3 or 4 capital letters and digits,
    // and at least one group the parser knows (day and time "281150Z", a wind, a cloud
    // layer with its height, "CAVOK"). An error page, an empty line or a bare identifier is not.
    static bool IsReportLine(std::string_view line);
    // Whether any line of a report file reads as a report.
    static bool HasReportLine(std::string_view text);
};
