// The flight state of a player vehicle: in flight, the kinds of touchdown, on the ground or deck,
// on the catapult, crashed, refuelling, afloat.
#pragma once

#include <iterator>

enum class eAereoState {
    INVOLO = 0,
    APPONTAGGIO = 1,
    ATTERRAGGIO = 2,
    AMMARAGGIO = 3,
    DECOLLO = 4,
    ATERRA = 5,
    INMARE = 6,
    INPONTE = 7,
    ATTERRATOBASE = 8,
    ATTERRATOHANGAR = 9,
    APPONTATO = 10,
    LANCIOPRONTO = 11,
    LANCIO = 12,
    ESPLOSO = 13,
    COLLISIONETERRA = 14,
    REFUELING = 15,
    AMMARATO = 16,
};

// The state's name as it is written in logs and samples ("INVOLO").
inline const char* AereoStateName(eAereoState s) {
    static constexpr const char* kNames[] = {
        "INVOLO",        "APPONTAGGIO", "ATTERRAGGIO",  "AMMARAGGIO", "DECOLLO", "ATERRA",
        "INMARE",        "INPONTE",     "ATTERRATOBASE", "ATTERRATOHANGAR", "APPONTATO", "LANCIOPRONTO",
        "LANCIO",        "ESPLOSO",     "COLLISIONETERRA", "REFUELING", "AMMARATO"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "UNKNOWN";
}
