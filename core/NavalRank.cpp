// The ranks by stars.
#include "core/NavalRank.h"

#include <array>

namespace {

// Turns a star total into a rank by walking a table sorted by rising threshold, the last one
// reached winning: 23 stars give Guardiamarina, 24 the next rank.
constexpr std::array<NavalRank, 6> kRanks = {{
    {0, "NT_00_cadetto", "Cadetto"},
    {3, "NT_00_aspirante_guardiamarina", "Aspirante Guardiamarina"},
    {9, "NT_01_guardiamarina", "Guardiamarina"},
    {24, "NT_02_sottotenente_di_vascello", "Sottotenente di Vascello"},
    {48, "NT_03_tenente_di_vascello", "Tenente di Vascello"},
    {72, "NT_04_primo_tenente_di_vascello", "Primo Tenente di Vascello"},
}};

}  // namespace

const NavalRank& NavalRank::ForStars(int stars) {
    // Totals below zero keep this first rank.
    const NavalRank* rank = &kRanks.front();
    for (const NavalRank& r : kRanks)
        if (stars >= r.minStars) rank = &r;
    return *rank;
}

