// The image name of a star rating.
#pragma once

#include <string>

class THelper {
public:
    THelper() = delete;
    // "stars_00" to "stars_50" for 0 to 5 stars in half steps; 4.75 and above is full.
    static std::string GetStarsSpriteName(float Stars);
};
