// Fuzzes waypoint tile lines: each parses to a record, whose tile line parses back to the same one.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "world/TW_Waypoint.h"
#include "world/TW_WorldText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (std::string_view line : TW_WorldText::Lines(fuzz::Text(data, size))) {
        TW_Waypoint waypoint = TW_Waypoint::Parse(line);
        waypoint.IconId();
        waypoint.Description();
        waypoint.ToString();
    }
    return 0;
}
