// How a play item's result is scored: which way is better and the unit it is shown in.
#pragma once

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

// Times, distances and touchdown speeds: the smaller the better. Points, top speed and the
// count of touch-and-goes: the larger the better.
constexpr bool LowerIsBetter(ChallengerType type) {
    const int n = static_cast<int>(type);
    return n >= 0 && n <= 13 && ((0x2f7e >> n) & 1) != 0;
}

// The unit text shown after a result. Knots are "kn" throughout the game.
constexpr std::string_view UnitOf(ChallengerType type) {
    switch (type) {
        case ChallengerType::FastCarrierLanding:
        case ChallengerType::TakeoffLanding:
        case ChallengerType::Transfert:
        case ChallengerType::Refuel:
        case ChallengerType::VerticalLanding:
        case ChallengerType::Hangar:
        case ChallengerType::LevelTime: return "sec";
        case ChallengerType::SoftLanding: return "mt/sec";
        case ChallengerType::ShortLanding:
        case ChallengerType::HitPoint:
        case ChallengerType::FlyNear: return "mt";
        case ChallengerType::MaxSpeed: return "kn";
        case ChallengerType::TouchAndGo: return "";
        case ChallengerType::Score: break;
    }
    return "Pt";
}

// The key word of a challenge's title and description texts ("challenge{word}Title");
// empty for the kinds that have none.
constexpr std::string_view ChallengeKeyWord(ChallengerType type) {
    switch (type) {
        case ChallengerType::FastCarrierLanding: return "FastLanding";
        case ChallengerType::SoftLanding: return "SoftLanding";
        case ChallengerType::ShortLanding: return "ShortLanding";
        case ChallengerType::HitPoint: return "HitPoint";
        case ChallengerType::TakeoffLanding: return "TakeoffLanding";
        case ChallengerType::Transfert: return "Transfert";
        case ChallengerType::MaxSpeed: return "MaxSpeed";
        case ChallengerType::Refuel: return "Refuel";
        case ChallengerType::VerticalLanding: return "VerticalLanding";
        case ChallengerType::FlyNear: return "FlyNear";
        case ChallengerType::Hangar: return "Hangar";
        case ChallengerType::TouchAndGo: return "TouchAndGo";
        case ChallengerType::Score:
        case ChallengerType::LevelTime: break;
    }
    return "";
}

constexpr std::string_view ChallengerTypeName(ChallengerType type) {
    switch (type) {
        case ChallengerType::Score: return "Score";
        case ChallengerType::FastCarrierLanding: return "FastCarrierLanding";
        case ChallengerType::SoftLanding: return "SoftLanding";
        case ChallengerType::ShortLanding: return "ShortLanding";
        case ChallengerType::HitPoint: return "HitPoint";
        case ChallengerType::TakeoffLanding: return "TakeoffLanding";
        case ChallengerType::Transfert: return "Transfert";
        case ChallengerType::MaxSpeed: return "MaxSpeed";
        case ChallengerType::Refuel: return "Refuel";
        case ChallengerType::VerticalLanding: return "VerticalLanding";
        case ChallengerType::FlyNear: return "FlyNear";
        case ChallengerType::Hangar: return "Hangar";
        case ChallengerType::TouchAndGo: return "TouchAndGo";
        case ChallengerType::LevelTime: return "LevelTime";
    }
    return "Score";
}
