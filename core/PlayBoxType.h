// The kinds of play item the menus can start.
#pragma once

#include <string_view>

// Numbers the kinds of play item and gives each one a text name, at compile time when the argument
// is a constant.
enum class PlayBoxType {
    Mission = 0,
    Challenge = 1,
    FreeFlight = 2,
    Tutorials = 3,
    Competition = 4,
    FlightSimulator = 5,
};

constexpr std::string_view PlayBoxTypeName(PlayBoxType type) {
    switch (type) {
        case PlayBoxType::Mission: return "Mission";
        case PlayBoxType::Challenge: return "Challenge";
        case PlayBoxType::FreeFlight: return "FreeFlight";
        case PlayBoxType::Tutorials: return "Tutorials";
        case PlayBoxType::Competition: return "Competition";
        case PlayBoxType::FlightSimulator: return "FlightSimulator";
    }
    // Reached only by a value outside the enumerators, such as 6 cast to the type.
    return "Unknown";
}
