// The play items. Ids ending in "a" are free flights scored by points; the other scenario
// items are missions scored by their time in seconds, with medal times bronze > silver > gold.
#include "core/PlayBoxTable.h"

namespace {

using Sky = PlayBoxWeather::Sky;
using Clouds = PlayBoxWeather::Clouds;
using Ocean = PlayBoxWeather::Ocean;

// Turns fixed rows of data into the full list of play items. Each scenario row is joined with its
// scenario's name, scene and airport by MakeScenarioItem, which also derives the kind and the
// scoring from the id; exercise rows carry both themselves and are built directly in Create.
// Building an item already loads its record from the store, so Create reads the preferences and
// must run after they are available. The level name is the store key, so changing one in a row
// cuts the item off from its saved results.
struct ScenarioRow {
    const char* id;
    const char* level;
    const char* vehicle;
    const char* carrier;
    int index;
    const char* next;
    PlayBoxWeather weather;
    float bronze, silver, gold;
};

// Shortens the rows below. The sea state is the only optional part, so a row that leaves it out
// gets Medium.
PlayBoxWeather W(float hour, Sky sky, Clouds clouds, float base, float wind, float from, Ocean ocean = Ocean::Medium) {
    return PlayBoxWeather::Fixed(hour, sky, clouds, base, wind, from, ocean);
}

// What all rows of one scenario share. The name is stored in each item as ScenarioName, and star
// counts, scenario times and leaderboards select items by comparing it exactly.
struct Scenario {
    const char* name;
    const char* scene;
    const char* airport;
};

// These three names are also the ones PlayBox accepts for scenario leaderboards, so a renamed or
// added scenario needs the same change there.
constexpr Scenario kTaranto{"TARANTO", "sceneTAR", "LIBG"};
constexpr Scenario kLaSpezia{"LASPEZIA", "sceneSPE", "LIQW"};
constexpr Scenario kCatania{"CATANIA", "sceneCAT", "LICC"};

// Exercises have no index, successor, medal limits or weather of their own; Create gives them all
// the same values. A non-empty online field makes the item an online one.
struct ExerciseRow {
    const char* id;
    const char* level;
    const char* vehicle;
    const char* carrier;
    PlayBoxType kind;
    ChallengerType scoring;
    const char* online;
};

// Passes 0 as the tab and empty strings for the legacy record key and the online id, so scenario
// items take over no old record and stay offline.
std::shared_ptr<PlayBox> MakeScenarioItem(const Scenario& s, const ScenarioRow& r) {
    const std::string id = r.id;
    // The last letter decides both the kind and the scoring: "0102" is a mission scored by level
    // time, "0102a" a free flight scored by points. Calling back() needs a non-empty id, which
    // every row has.
    const bool freeFlight = id.back() == 'a';
    return std::make_shared<PlayBox>(id, s.name, r.vehicle, r.carrier, s.scene, s.airport, 0, r.index, r.level, "",
                                     r.next, freeFlight ? PlayBoxType::FreeFlight : PlayBoxType::Mission, r.weather,
                                     freeFlight ? ChallengerType::Score : ChallengerType::LevelTime, r.bronze,
                                     r.silver, r.gold, "");
}

}  // namespace

std::vector<std::shared_ptr<PlayBox>> PlayBoxTable::Create() {
    // A free flight carries the index of the mission with the same number and also leads on to a
    // mission: 0102a is followed by 0103. The last mission names the next scenario instead of an
    // item, so PlayBox::Find gives null for that value and it has to be handled as a scenario
    // name.
    const ScenarioRow taranto[] = {
        {"0101", "taranto01", "TIRNA", "", 1, "0102", W(14.6f, Sky::Clear, Clouds::Broken, 3000, 0, 0), 480, 360, 300},
        {"0102", "taranto02", "HAR", "", 2, "0103", W(14.6f, Sky::Clear, Clouds::Few, 3000, 5, 0), 360, 260, 230},
        {"0103", "taranto03", "AB212", "CarrierBramel", 3, "0104", W(14.6f, Sky::Clear, Clouds::Few, 3000, 0, 0), 210, 150, 120},
        {"0104", "taranto04", "HAR", "CarrierBramel", 4, "0105", W(17.6f, Sky::Clear, Clouds::Broken, 3000, 10, 0), 360, 240, 200},
        {"0105", "taranto05", "AB212", "CarrierTirna", 5, "0106", W(18, Sky::Clear, Clouds::Broken, 3000, 0, 0), 440, 320, 260},
        {"0106", "taranto06", "EH101", "CarrierBramel", 6, "0107", W(22, Sky::Clear, Clouds::Broken, 3000, 0, 0), 390, 270, 210},
        {"0107", "taranto07", "ZODIAC", "CarrierTirna", 7, "0108", W(3.5f, Sky::Clear, Clouds::Few, 2000, 0, 0, Ocean::Calm), 390, 255, 225},
        {"0108", "taranto08", "TIRNA", "", 8, "LASPEZIA", W(5.5f, Sky::Clear, Clouds::Few, 2000, 0, 0, Ocean::Calm), 240, 180, 165},
        {"0102a", "taranto02a", "HAR", "", 2, "0103", W(5.5f, Sky::Rain, Clouds::Overcast, 1500, 10, 0, Ocean::Calm), 0, 0, 0},
        {"0103a", "taranto03a", "AB212", "", 3, "0104", W(14.6f, Sky::Clear, Clouds::Broken, 3000, 0, 0), 0, 0, 0},
        {"0104a", "taranto04a", "HAR", "CarrierBramel", 4, "0105", W(14.6f, Sky::Clear, Clouds::Broken, 3000, 10, 90), 0, 0, 0},
        {"0105a", "taranto05a", "AB212", "CarrierTirna", 5, "0106", W(14.6f, Sky::Clear, Clouds::Broken, 3000, 5, 10), 0, 0, 0},
    };
    // The limits must fall from bronze to gold, as 420, 360, 330 in the first row. In another
    // order a time could earn gold without bronze, and Medals would count it wrongly.
    const ScenarioRow laspezia[] = {
        {"0201", "laspezia01", "BRAMEL", "", 1, "0202", W(3, Sky::Clear, Clouds::Few, 1000, 0, 0), 420, 360, 330},
        {"0202", "laspezia02", "F35", "CarrierBramel", 2, "0203", W(4, Sky::Clear, Clouds::Few, 1500, 10, 0), 300, 195, 165},
        {"0203", "laspezia03", "F35", "", 3, "0204", W(8, Sky::Clear, Clouds::Scattered, 1500, 20, 30), 240, 150, 120},
        {"0204", "laspezia04", "EH101", "", 4, "0205", W(11, Sky::Clear, Clouds::Scattered, 1500, 0, 0), 420, 330, 300},
        {"0205", "laspezia05", "EH101", "CarrierBramel", 5, "0206", W(14.6f, Sky::Clear, Clouds::Broken, 1500, 0, 0), 240, 195, 165},
        {"0206", "laspezia06", "AB212", "", 6, "0207", W(16, Sky::Clear, Clouds::Broken, 1500, 0, 0), 390, 255, 225},
        {"0207", "laspezia07", "F35", "CarrierBramel", 7, "0208", W(16, Sky::Storm, Clouds::Overcast, 3000, 0, 0), 240, 165, 135},
        {"0208", "laspezia08", "ZODIAC", "", 8, "CATANIA", W(18, Sky::Storm, Clouds::Overcast, 1000, 0, 0), 420, 250, 230},
        {"0202a", "laspezia02a", "F35", "", 2, "0203", W(3, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
        {"0203a", "laspezia03a", "EH101", "", 3, "0204", W(8, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
        {"0204a", "laspezia04a", "AB212", "CarrierTirna", 4, "0205", W(16, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
        {"0205a", "laspezia05a", "ZODIAC", "", 5, "0206", W(12, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
        {"0208a", "laspezia08a", "LINDORMA", "", 8, "", W(12, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
    };
    // The last mission has an empty successor, which ends the chain that runs through the three
    // scenarios.
    const ScenarioRow catania[] = {
        {"0301", "catania01", "HAR", "CarrierBramel", 1, "0302", W(7, Sky::Clear, Clouds::Few, 3000, 0, 0), 360, 285, 270},
        {"0302", "catania02", "AB212", "", 2, "0303", W(8, Sky::Clear, Clouds::None, 3000, 0, 0), 480, 360, 315},
        {"0303", "catania03", "TIRNA", "", 3, "0304", W(14.6f, Sky::Clear, Clouds::Broken, 3000, 0, 0), 270, 210, 195},
        {"0304", "catania04", "F35", "", 4, "0305", W(14.6f, Sky::Clear, Clouds::Broken, 3000, 0, 0), 240, 160, 130},
        {"0305", "catania05", "EH101", "CarrierBramel", 5, "0306", W(15, Sky::Clear, Clouds::Broken, 3000, 0, 0), 420, 300, 285},
        {"0306", "catania06", "AB212", "CarrierTirna", 6, "0307", W(15, Sky::Clear, Clouds::Broken, 3000, 0, 0), 240, 165, 150},
        {"0307", "catania07", "TIRNA", "", 7, "0308", W(15, Sky::Clear, Clouds::Broken, 3000, 0, 0), 600, 495, 480},
        {"0308", "catania08", "F35", "CarrierBramel", 8, "", W(20, Sky::Clear, Clouds::Few, 3000, 0, 0, Ocean::Calm), 300, 210, 180},
        {"0302a", "catania02a", "EH101", "CarrierBramel", 2, "0303", W(5, Sky::Storm, Clouds::Overcast, 1000, 0, 0), 0, 0, 0},
        {"0303a", "catania03a", "ZODIAC", "", 3, "0304", W(8, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
        {"0304a", "catania04a", "F35", "CarrierBramel", 4, "0305", W(16, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
        {"0305a", "catania05a", "AB212", "CarrierTirna", 5, "0306", W(19, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
        {"0308a", "catania08a", "LINDORMA", "", 8, "", W(12, Sky::Clear, Clouds::Few, 1000, 0, 0), 0, 0, 0},
    };
    // Short names that keep the exercise rows readable; G501 is the one row that uses neither.
    constexpr PlayBoxType FS = PlayBoxType::FlightSimulator;
    constexpr ChallengerType Pt = ChallengerType::Score;
    // Rows with the same level share one record and one played time, because both store keys are
    // built from the level name: a result saved in G201 also shows up in G203 after a reload. The
    // ids must still differ, since they select the texts and are what Find looks for.
    const ExerciseRow exercises[] = {
        {"G101", "fscarrierlanding", "HAR", "CarrierBramel", FS, Pt, ""},
        {"G102", "fscarriertakeoff", "HAR", "CarrierBramel", FS, Pt, ""},
        {"G103", "fsairportlanding", "HAR", "", FS, Pt, ""},
        {"G104", "fsairporttakeoff", "HAR", "", FS, Pt, ""},
        {"G105", "fsrefuel", "HAR", "", FS, Pt, ""},
        {"G201", "fscarrierlandingh", "HAR", "CarrierBramel", FS, Pt, ""},
        {"G202", "fscarriertakeoff", "HAR", "CarrierBramel", FS, Pt, ""},
        {"G203", "fscarrierlandingh", "HAR", "CarrierTirna", FS, Pt, ""},
        {"G204", "fscarriertakeoff", "HAR", "CarrierTirna", FS, Pt, ""},
        {"G205", "fsairportlandingh", "HAR", "", FS, Pt, ""},
        {"G206", "fsairporttakeoff", "HAR", "", FS, Pt, ""},
        {"G301", "fsshipout", "TIRNA", "", FS, Pt, ""},
        {"G302", "fsshipin", "TIRNA", "", FS, Pt, ""},
        {"G401", "fsshipout", "ZODIAC", "", FS, Pt, ""},
        {"G402", "fsshipin", "ZODIAC", "", FS, Pt, ""},
        {"G403", "fsshipregata", "ZODIAC", "", FS, Pt, ""},
        {"G501", "cairportlanding", "HAR", "", PlayBoxType::Competition, ChallengerType::HitPoint, "landings"},
        {"G601", "fsairportlandingvr", "HAR", "", FS, Pt, ""},
    };

    // Find returns the first match, so a duplicate id further down the list could not be reached
    // through it.
    std::vector<std::shared_ptr<PlayBox>> items;
    for (const auto& r : taranto) items.push_back(MakeScenarioItem(kTaranto, r));
    for (const auto& r : laspezia) items.push_back(MakeScenarioItem(kLaSpezia, r));
    for (const auto& r : catania) items.push_back(MakeScenarioItem(kCatania, r));
    for (const auto& r : exercises) {
        // G601 gets an empty scenario name, so it belongs to no scenario, while the other
        // exercises are filed under TARANTO. That adds nothing to the TARANTO stars or time, as
        // those count only missions, and for stars also challenges. The three zeros near the end
        // are the medal limits, so any non-zero result passes them.
        const std::string id = r.id;
        // Exercises take the settings page's weather when they start; the menus also overwrite
        // their vehicle, airport, scene and carrier before starting them.
        items.push_back(std::make_shared<PlayBox>(id, id == "G601" ? "" : "TARANTO", r.vehicle, r.carrier, "sceneTAR",
                                                  "LIBG", 0, 0, r.level, "", "", r.kind, PlayBoxWeather::FromSettings(),
                                                  r.scoring, 0, 0, 0, r.online));
    }
    // The list is handed over by value; PlayBox::LoadPlayBoxes stores it and from then on owns the
    // table.
    return items;
}

