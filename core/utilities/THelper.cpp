// The star-rating image names.
#include "core/utilities/THelper.h"

std::string THelper::GetStarsSpriteName(float Stars) {
    struct Step {
        float from;
        const char* name;
    };
    // Highest first: the first threshold the rating reaches names its image.
    static const Step steps[] = {
        {4.75f, "stars_50"}, {4.5f, "stars_45"}, {4, "stars_40"}, {3.5f, "stars_35"}, {3, "stars_30"},
        {2.5f, "stars_25"},  {2, "stars_20"},    {1.5f, "stars_15"}, {1, "stars_10"},
    };
    for (const Step& s : steps)
        if (Stars >= s.from) return s.name;
    return "stars_00";
}
