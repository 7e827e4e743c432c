// The platform flavour of the build; the games-service reports and the quality tiers depend on it.
#pragma once

enum class eMarket {
    APPLE = 0,
    GOOGLE = 1,
    AMAZON = 2,
    AMAZONTV = 3,
    AMAZONPHONE = 4,
    SAMSUNG = 5,
    MAC = 6,
    WIN = 7,
    WIN8 = 8,
    WINPHONE = 9,
};

// The market's name in lower case, as the names of the downloaded files carry it.
inline const char* MarketName(eMarket m) {
    static const char* const kNames[] = {"apple", "google", "amazon", "amazontv", "amazonphone",
                                         "samsung", "mac", "win", "win8", "winphone"};
    const int i = static_cast<int>(m);
    return i >= 0 && i < 10 ? kNames[i] : "google";
}
