// Precipitation and visibility class of a weather; the value also indexes the scene
// weather's tables.
#pragma once

enum class TW_WeatherType { Clear = 0, Fog = 1, Rain = 2, Storm = 3, Snow = 4 };

// "Clear", "Fog", "Rain", "Storm", "Snow"; "?" for a value outside the enumeration.
inline const char* ToString(TW_WeatherType type) {
    switch (type) {
        case TW_WeatherType::Clear: return "Clear";
        case TW_WeatherType::Fog: return "Fog";
        case TW_WeatherType::Rain: return "Rain";
        case TW_WeatherType::Storm: return "Storm";
        case TW_WeatherType::Snow: return "Snow";
    }
    return "?";
}
