// The kinds of play item the menus can start.
#pragma once

enum class PlayBoxType {
    Mission = 0,
    Challenge = 1,
    FreeFlight = 2,
    Tutorials = 3,
    Competition = 4,
    FlightSimulator = 5,
};

