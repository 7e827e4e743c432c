// A landing goal: landed at an airport, a hangar or a deck, or stopped on any ground.
#pragma once

#include "core/LevelStep.h"

class Aircraft;

class LevelStep_Landing : public LevelStep {
public:
    LevelStep_Landing() = default;
    explicit LevelStep_Landing(std::shared_ptr<TextMessageEntity> me) : LevelStep(std::move(me), "") {}

    void Update() override;
    // Landed in any of those ways.
    static bool Landed(const Aircraft& a);
};
