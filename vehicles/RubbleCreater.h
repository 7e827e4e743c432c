// A burst of debris thrown from an explosion or a crash when its object appears: fewer pieces
// below the full quality tier.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class RubbleCreater : public engine::Behaviour {
public:
    std::string bits;  // the template of one piece: an object with a rigid body
    float vel = 3;     // m/s, the horizontal speed range
    float up = 3;      // m/s, the vertical speed range
    int amount = 15;   // pieces on the full tier
    int amountRandom = 5;
    bool useUp = false;  // pieces only rise

    static constexpr int kFullTier = 3;
    static constexpr int kFewPieces = 4, kFewPiecesRandom = 2;  // below the full tier

    void Start() override { CreateObject(); }
    void CreateObject();
    // How many pieces a burst throws on the engine's quality level.
    int PieceCount();
};
