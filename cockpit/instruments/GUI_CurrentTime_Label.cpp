// The mission clock's text.
#include "cockpit/instruments/GUI_CurrentTime_Label.h"

#include <cmath>

#include "core/AircraftItem.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/TextFormat.h"

namespace {
// A free flight gets its text cleared on enable and returns before the base's OnEnable. Otherwise
// each update passes the active level's times to Text, which formats them here.
std::string Clock(float t) {
    const double minutes = std::floor(t / 60.0);
    // Flooring comes before formatting, since rounding 59.7 would show 60 seconds.
    const double seconds = std::floor(t - 60.0 * minutes);
    return engine::Format(engine::Culture::Invariant(), "{0:00}:{1:00}", minutes, seconds);
}
}  // namespace

std::string GUI_CurrentTime_Label::Text(float availableTime, float levelTime, float score, bool ship) {
    // A limit of 300 with 40 flown leaves 260, shown as "04:20"; a limit of zero or less counts
    // up.
    const float t = availableTime > 0 ? availableTime - levelTime : levelTime;
    // Past the limit this line is empty, but a ship's score is still added.
    std::string text = t >= 0 ? Clock(t) : std::string();
    if (score > 0 && ship) text += "\n" + Clock(score);
    return text;
}

void GUI_CurrentTime_Label::OnEnable() {
    const auto& item = Master::SelectedPlayBox();
    if (item && item->playBoxType == PlayBoxType::FreeFlight) {
        Write("");
        return;
    }
    GUI_UpdateEvery_Label::OnEnable();
}

void GUI_CurrentTime_Label::UpdateEvery() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    const bool ship = level->AircraftItem && level->AircraftItem->isShip;
    Write(Text(level->LevelAvailableTime, level->LevelTime, level->Score, ship));
}
