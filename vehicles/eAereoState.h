// The flight state of a player vehicle: in flight, the kinds of touchdown, on the ground or deck,
// on the catapult, crashed, refuelling, afloat.
#pragma once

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
