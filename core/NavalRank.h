// The naval rank the home page shows, earned by the total of medal stars.
#pragma once

#include <string_view>

struct NavalRank {
    int minStars;
    std::string_view sprite;
    std::string_view title;

    static const NavalRank& ForStars(int stars);
};

