// How a play item's result is scored: which way is better and the unit it is shown in.
#pragma once

#include <array>
#include <string_view>

// Numbers outside 0..13 can arrive from stored or edited data; they score like Score.
enum class ChallengerType : int {
    Score = 0,
    FastCarrierLanding = 1,
    SoftLanding = 2,
    ShortLanding = 3,
    HitPoint = 4,
    TakeoffLanding = 5,
    Transfert = 6,
    MaxSpeed = 7,
    Refuel = 8,
    VerticalLanding = 9,
    FlyNear = 10,
    Hangar = 11,
    TouchAndGo = 12,
    LevelTime = 13,
};

struct ChallengerTypeInfo {
    std::string_view name;
    // Times, distances and touchdown speeds: the smaller the better. Points, top speed and the
    // count of touch-and-goes: the larger the better.
    bool lowerIsBetter;
    // Shown after a result; every time kind is "sec". Knots are "kn" throughout the game.
    std::string_view unit;
    // Of a challenge's texts ("challenge{word}Title"); empty for the kinds without them.
    std::string_view challengeKeyWord;
};

// At namespace scope so that InfoOf can hand out references that outlive the call.
inline constexpr std::array<ChallengerTypeInfo, 14> kChallengerInfo = {{
    {"Score", false, "Pt", ""},
    {"FastCarrierLanding", true, "sec", "FastLanding"},
    {"SoftLanding", true, "mt/sec", "SoftLanding"},
    {"ShortLanding", true, "mt", "ShortLanding"},
    {"HitPoint", true, "mt", "HitPoint"},
    {"TakeoffLanding", true, "sec", "TakeoffLanding"},
    {"Transfert", true, "sec", "Transfert"},
    {"MaxSpeed", false, "kn", "MaxSpeed"},
    {"Refuel", true, "sec", "Refuel"},
    {"VerticalLanding", true, "sec", "VerticalLanding"},
    {"FlyNear", true, "mt", "FlyNear"},
    {"Hangar", true, "sec", "Hangar"},
    {"TouchAndGo", false, "", "TouchAndGo"},
    {"LevelTime", true, "sec", ""},
}};

constexpr const ChallengerTypeInfo& InfoOf(ChallengerType type) {
    const int n = static_cast<int>(type);
    return n >= 0 && n < static_cast<int>(kChallengerInfo.size()) ? kChallengerInfo[static_cast<size_t>(n)]
                                                                   : kChallengerInfo[0];
}

constexpr bool LowerIsBetter(ChallengerType type) { return InfoOf(type).lowerIsBetter; }
constexpr std::string_view UnitOf(ChallengerType type) { return InfoOf(type).unit; }
constexpr std::string_view ChallengerTypeName(ChallengerType type) { return InfoOf(type).name; }
constexpr std::string_view ChallengeKeyWord(ChallengerType type) { return InfoOf(type).challengeKeyWord; }
