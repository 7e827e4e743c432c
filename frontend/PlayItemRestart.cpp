// Restarting a play item.
#include "frontend/PlayItemRestart.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "frontend/Calibration.h"
#include "frontend/MenuMaster.h"
#include "world/TW_Weather.h"

namespace PlayItemRestart {

namespace {
// Starts the selected play item again, first drawing new conditions if it is the random
// competition. Restart calls RollRandomCompetition, which writes aircraft, scenario and weather
// into the shared item in place. This helper freezes one random weather into fixed values for the
// item.
PlayBoxWeather Fixed(const TW_Weather& w) {
    return PlayBoxWeather::Fixed(w.TimeUTC, static_cast<PlayBoxWeather::Sky>(w.WeatherType),
                                 static_cast<PlayBoxWeather::Clouds>(w.CloudType), w.CloudsBase, w.Wind,
                                 w.WindDirection, static_cast<PlayBoxWeather::Ocean>(w.OceanType));
}
}  // namespace

void RollRandomCompetition() {
    auto item = Master::SelectedPlayBox();
    if (!item) return;
    engine::Random& rnd = engine::Random::Global();
    item->aircraft = Master::GetRandomAircraft();
    // If no scenario is drawn, the item keeps its scene and name, and that name is set in Master
    // again below.
    if (auto scenario = Master::GetRandomScenario()) {
        item->sceneName = scenario->Scene;
        item->ScenarioName = scenario->ID;
    }
    Master::SetAircraft(item->aircraft);
    Master::SetScenario(item->ScenarioName);
    if (item->aircraft == "HAR" || item->aircraft == "F35") {
        item->CarrierType = "CarrierBramel";
        item->levelName = rnd.Value() > 0.5f ? "cairportlanding" : "ccarrierlanding";
    } else if (item->aircraft == "AB212" || item->aircraft == "EH101") {
        // Carrier and level are drawn separately, so these aircraft can get any of four pairings.
        item->CarrierType = rnd.Value() > 0.5f ? "CarrierBramel" : "CarrierTirna";
        item->levelName = rnd.Value() > 0.5f ? "cairportlandingh" : "ccarrierlandingh";
    }
    item->weather = Fixed(TW_Weather::GetRandom());
}

void Restart() {
    // Done before the selection check, so normal speed returns even when nothing can be restarted.
    engine::Time::SetTimeScale(1);
    auto item = Master::SelectedPlayBox();
    if (!item) {
        engine::Log::Warning("Restart: no play item selected");
        return;
    }
    if (item->ID == kRandomCompetition) RollRandomCompetition();
    Calibration::CalibrateActive();
    // The scene name is read after the roll, which may have changed it.
    MenuMaster::PlaySceneLevel(item->sceneName);
}

}  // namespace PlayItemRestart
