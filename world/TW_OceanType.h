// Sea state of a weather; the value also indexes the scene weather's sea table.
#pragma once

enum class TW_OceanType { Calm = 0, Medium = 1, Heavy = 2 };

// "Calm", "Medium", "Heavy"; "?" outside the enumeration.
inline const char* ToString(TW_OceanType type) {
    switch (type) {
        case TW_OceanType::Calm: return "Calm";
        case TW_OceanType::Medium: return "Medium";
        case TW_OceanType::Heavy: return "Heavy";
    }
    return "?";
}
