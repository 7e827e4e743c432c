// Fuzzes the airport weather reports: a record parsed into weather, and whole report files checked.
#include <cmath>
#include <cstdlib>

#include "engine/Random.h"
#include "fuzz/FuzzInput.h"
#include "world/TW_MetarParser.h"
#include "world/TW_Weather.h"

// Runs the report parser over arbitrary text, first as a whole file and then line by line. Each
// line passes the line test, the group test and a full parse into a fresh weather, and the run
// aborts if the wind or cloud base is not finite.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    TW_MetarParser::HasReportLine(text);
    size_t from = 0;
    // The <= lets an empty text, or one ending in a newline, still give a last empty record.
    while (from <= text.size()) {
        size_t to = std::min(text.find('\n', from), text.size());
        std::string_view record = text.substr(from, to - from);
        TW_MetarParser::IsReportLine(record);
        for (std::string_view group : TW_MetarParser::Groups(record)) TW_MetarParser::IsWeatherGroup(group);
        // A fixed seed for every record makes a failing input fail again the same way.
        engine::Random random(7);
        TW_Weather weather;
        TW_MetarParser::Parse(record, weather, random);
        if (!std::isfinite(weather.Wind) || !std::isfinite(weather.CloudsBase)) std::abort();
        from = to + 1;
    }
    return 0;
}
