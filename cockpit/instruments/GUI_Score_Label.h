// The score readout of the scored levels, and a score change that fades out over a second.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

class GUI_Score_Label : public engine::Behaviour {
public:
    engine::Ref<engine::Label> ScoreLabel;
    engine::Ref<engine::Label> DeltaLabel;
    float timeLeft = 0;  // s of the change still shown
    bool added = false;

    // The level's score in the given format (application culture), under a unit line if any.
    void UpdateScore(const std::string& scoreFormat, const std::string& scoreUnit);
    // Shows the level's score and a change of it: green when it gained, red otherwise.
    void AddedScore(int Score);
    static std::string DeltaText(int change);
    void Update() override;
};
