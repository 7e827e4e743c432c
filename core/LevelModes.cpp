// Saving and reporting at the end of a level, for the mode classes.
#include "core/LevelModes.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Analytics.h"

namespace LevelModes {

// The item is tested for null before its aircraft is read, so having no selected item and having
// one with an empty aircraft string both end at Master::Aircraft().
std::string PlayItemAircraft() {
    const auto& item = Master::SelectedPlayBox();
    return item && !item->aircraft.empty() ? item->aircraft : Master::Aircraft();
}

// The score is the level time itself. LoadRecord comes last, so what it reads back already
// includes the score just saved. Without a selected item nothing is stored.
void SaveWin(const Level& level) {
    const auto& item = Master::SelectedPlayBox();
    if (!item) return;
    item->SavePlayedFor(level.LevelTime);
    item->SaveScore(level.LevelTime);
    item->LoadRecord();
}

void SaveGameOver(const Level& level) {
    if (const auto& item = Master::SelectedPlayBox()) item->SavePlayedFor(level.LevelTime);
}

// Without a selected item the event is still sent, with empty strings for the item's values.
void ReportWin(const Level& level, bool withItemDetails) {
    const auto& item = Master::SelectedPlayBox();
    std::vector<engine::AnalyticsParameter> params;
    params.push_back({"level", item ? item->ID : std::string()});
    if (withItemDetails) {
        params.push_back({"aircraft", item ? item->aircraft : std::string()});
        params.push_back({"scenario", item ? item->ScenarioName : std::string()});
    }
    params.push_back({"time", static_cast<double>(level.LevelTime)});
    engine::Analytics::CustomEvent("win", std::move(params));
}

}  // namespace LevelModes
