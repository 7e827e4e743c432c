// The scenario table: scenes, home airports, helicopter pads and docks.
#include "core/ScenarioCatalogue.h"

namespace {

// Builds the scenario records from literals and lists their ids. Each Build call makes new
// records, so changing one result leaves the others alone, while AvailableIds hands every caller
// the same list.
std::shared_ptr<ScenarioItem> Make(const char* id, const char* scene, const char* airports, const char* heli,
                                   const char* docks) {
    auto s = std::make_shared<ScenarioItem>();
    s->ID = id;
    s->Scene = scene;
    s->Airports = airports;
    s->AirportsHeli = heli;
    s->Docks = docks;
    return s;
}

}  // namespace

ScenarioList ScenarioCatalogue::Build() {
    return {
        Make("TARANTO", "sceneTAR", "LIBG", "LND", "DK1"),
        Make("LASPEZIA", "sceneSPE", "LIQW", "LND;LND2;LND3", "DK1"),
        Make("CATANIA", "sceneCAT", "LICC", "LND;LND2", "DK1"),
    };
}

const std::vector<std::string>& ScenarioCatalogue::AvailableIds() {
    // The ids are repeated here by hand, so a scenario added to Build needs its id added here too.
    static const std::vector<std::string> ids{"TARANTO", "LASPEZIA", "CATANIA"};
    return ids;
}
