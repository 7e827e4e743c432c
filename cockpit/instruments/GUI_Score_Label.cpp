// The score readout and its fading change.
#include "cockpit/instruments/GUI_Score_Label.h"

#include <algorithm>

#include "core/Level.h"
#include "core/Master.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace {
// Writes the level's score to one label and flashes its latest change on another. AddedScore takes
// only the change and reads the total from the active level, so that score must be updated before
// the call. It also starts a countdown that Update runs down and uses directly as the change's
// opacity.
float LevelScore() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->Score : 0.0f;
}
}  // namespace

void GUI_Score_Label::UpdateScore(const std::string& scoreFormat, const std::string& scoreUnit) {
    if (!ScoreLabel) return;
    std::string number = engine::Format(Master::AppCulture(), scoreFormat, LevelScore());
    ScoreLabel->SetText(scoreUnit.empty() ? number : scoreUnit + "\n" + number);
}

// The format has separate parts for gain, loss and zero: 1500 gives a plus sign and grouped
// digits, 0 gives a bare 0.
std::string GUI_Score_Label::DeltaText(int change) {
    return engine::Format(Master::AppCulture(), "{0:+#,##0;-#,##0;0}", change);
}

void GUI_Score_Label::AddedScore(int Score) {
    if (ScoreLabel) ScoreLabel->SetText(engine::Format(Master::AppCulture(), "{0:#,##0}", LevelScore()));
    if (DeltaLabel) {
        DeltaLabel->SetText(DeltaText(Score));
        DeltaLabel->color = Score > 0 ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
        DeltaLabel->alpha = 1;
        DeltaLabel->SetEnabled(true);
    }
    added = true;
    timeLeft = 1;
}

void GUI_Score_Label::Update() {
    if (!added) return;
    if (timeLeft > 0) {
        timeLeft -= engine::Time::deltaTime();
        if (DeltaLabel) DeltaLabel->alpha = std::max(0.0f, timeLeft);
    }
    // Tested apart from the countdown above, so the label is switched off in the same frame the
    // time runs out.
    if (timeLeft <= 0) {
        added = false;
        if (DeltaLabel) DeltaLabel->SetEnabled(false);
    }
}
