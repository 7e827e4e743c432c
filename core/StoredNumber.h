// Reading a result, time or progress back from the preferences store, where anything that is
// not a usable number reads as nothing stored.
#pragma once

#include <string_view>

class StoredNumber {
public:
    // The value of key as a float (an int is taken as it is). Missing: 0. Text, infinities, NaN
    // and negatives (no result, time or progress is below 0) also read as 0, with a warning
    // naming owner and key.
    static float Read(std::string_view key, std::string_view owner);
};
