// What the level modes share: the vehicle of the selected play item, the records a won or lost
// mission stores, and the analytics event of a win.
#pragma once

#include <string>

class Level;

namespace LevelModes {

// The selected play item's vehicle; the stored vehicle choice when the item leaves it open.
std::string PlayItemAircraft();
// Played time, score and the record read back, all from the level time.
void SaveWin(const Level& level);
// Played time only.
void SaveGameOver(const Level& level);
// The analytics event "win": the item's id and the level time, with the vehicle and the scenario
// when withItemDetails.
void ReportWin(const Level& level, bool withItemDetails);

}  // namespace LevelModes
