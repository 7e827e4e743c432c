// The restart of a play item, shared by the pause and result pages: time scale 1, a new roll of
// the random landing competition, calibration, and the play item's scene loaded afresh.
#pragma once

namespace PlayItemRestart {

constexpr const char* kRandomCompetition = "G501";

// Rolls "G501" again: vehicle, scenario, carrier, level name and weather.
void RollRandomCompetition();
void Restart();

}  // namespace PlayItemRestart
