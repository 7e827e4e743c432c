// The five achievements of growing size: progress toward a number of medal stars, kept in
// the preferences store ("ach00" .. "ach04", 0..1).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Achievement {
    std::string_view key;  // preference key, also the achievement's id at the games service
    int targetStars;
};

class Achievements {
public:
    static constexpr std::array<Achievement, 5> kAll = {{
        {"ach00", 3},
        {"ach01", 9},
        {"ach02", 24},
        {"ach03", 48},
        {"ach04", 72},
    }};

    // The stored progress 0..1; a stored value that is not a number or is negative reads as 0
    // (logged).
    static float Progress(std::string_view key);
    // Each achievement not yet complete takes the progress min(stars, target) / target (even
    // when lower than before); each that reaches 1 is appended to unlocked.
    static void Update(int totalStars, std::vector<std::string>& unlocked);
    // Sends the stored progress of all five, in percent, to the installed games service.
    static void Report();
};

