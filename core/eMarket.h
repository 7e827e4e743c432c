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
