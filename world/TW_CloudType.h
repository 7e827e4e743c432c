// Cloud cover of a weather; the value also indexes the scene weather's tables.
#pragma once

enum class TW_CloudType { None = 0, Few = 1, Scattered = 2, Broken = 3, Overcast = 4 };

// "None", "Few", "Scattered", "Broken", "Overcast"; "?" outside the enumeration.
inline const char* ToString(TW_CloudType type) {
    switch (type) {
        case TW_CloudType::None: return "None";
        case TW_CloudType::Few: return "Few";
        case TW_CloudType::Scattered: return "Scattered";
        case TW_CloudType::Broken: return "Broken";
        case TW_CloudType::Overcast: return "Overcast";
    }
    return "?";
}
