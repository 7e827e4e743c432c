// Fuzzes the world database texts: lines and fields, their numbers, and the airport, city and
// building records and the zone element lines read from every line.
#include "fuzz/FuzzInput.h"
#include "world/TW_Airport.h"
#include "world/TW_Building.h"
#include "world/TW_City.h"
#include "world/TW_WorldText.h"
#include "world/TW_ZoneElement.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (std::string_view line : TW_WorldText::Lines(fuzz::Text(data, size))) {
        for (std::string_view field : TW_WorldText::Fields(line)) {
            std::string_view trimmed = TW_WorldText::Trim(field);
            if (std::optional<float> f = TW_WorldText::Float(trimmed)) TW_WorldText::FloatText(*f);
            TW_WorldText::Int(trimmed);
        }
        if (auto airport = TW_Airport::Parse(line)) airport->MenuDescription();
        TW_City::Parse(line);
        TW_Building::Parse(line);
        TW_ZoneElement::Parse(line);
    }
    return 0;
}
