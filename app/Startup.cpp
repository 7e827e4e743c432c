// What every command does first.
#include "app/Startup.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Master.h"
#include "core/LevelScenes.h"
#include "core/PlayBox.h"
#include "engine/Culture.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/UserPaths.h"
#include "vehicles/CarrierTemplates.h"
#include "vehicles/VehicleTemplates.h"
#include "world/TW_Coordinate.h"
#include "world/TW_Main.h"

namespace app {

namespace {

// What every command needs of the data folder, checked before anything is loaded: without
// the world texts nothing has an airport, and without the height images the world would
// have no ground and no sea.
std::string MissingWorldData() {
    std::string texts;
    for (const char* name : {"tworld/data/airports", "tworld/data/cities", "tworld/data/buildings"})
        if (!engine::Resources::Exists(name)) texts += std::string(texts.empty() ? "" : ", ") + name;
    if (!texts.empty()) return "world data missing: " + texts;
    // A file of the right name that holds no airport (garbage, another format) is no world.
    if (TW_Main::LoadAirports().empty()) return "world data holds no airports: tworld/data/airports";
    for (const char* name : {"tworld/heights/heightdata_0", "tworld/heights/settings"})
        if (!engine::Resources::Exists(name)) return "terrain height images missing: run scripts/setup";
    return {};
}

}  // namespace

bool Startup(const Options& o) {
    engine::Log::SetPrintLevel(o.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    std::string data = o.dataDir.empty() ? std::string(ONDAVAR_DATA_DIR) : o.dataDir;
    if (!std::filesystem::is_directory(data)) {
        std::fprintf(stderr, "ondavar: the data folder '%s' does not exist\n", data.c_str());
        return false;
    }
    engine::Resources::SetRoot(data);
    if (const std::string missing = MissingWorldData(); !missing.empty()) {
        std::fprintf(stderr, "ondavar: %s (data folder '%s')\n", missing.c_str(), data.c_str());
        return false;
    }
    if (auto table = engine::Resources::LoadText("localization/strings"))
        engine::Localization::Load(*table);
    else
        engine::Log::Warning("no localisation table: texts show their keys");
    std::string prefs = o.prefsFile.empty() ? engine::UserPaths::DefaultPrefsPath() : o.prefsFile;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenFile(prefs);
    // A store asked for by name that cannot be used at all is an error: running on with
    // defaults in memory would quietly ignore it. The player's own store falls back instead.
    if (!o.prefsFile.empty() && !store->Problem().empty() && !store->IsReadOnlyCopy()) {
        std::fprintf(stderr, "ondavar: the preferences store '%s' cannot be used: %s\n", prefs.c_str(),
                     store->Problem().c_str());
        return false;
    }
    engine::Prefs::Use(std::move(store));
    // Start-up ends with the play-item table (and rebuilds it after a reset of the preferences).
    Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
    // The application state starts the world database; coordinates shown to the player use
    // the player's culture from then on.
    Master::SetWorldInitHook([] {
        TW_Coordinate::SetDisplayCulture([]() -> const engine::Culture& { return Master::AppCulture(); });
        TW_Main::Init();
    });
    // The game's scenes and templates, registered once by the subsystems that own them.
    RegisterLevelScenes();
    VehicleTemplates::Register();
    CarrierTemplates::Register();
    return true;
}

}  // namespace app
