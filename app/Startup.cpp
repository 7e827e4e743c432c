// What every command does first.
#include "app/Startup.h"

#include <cstdio>
#include <filesystem>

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
#include "vehicles/VehicleTemplates.h"
#include "world/TW_Coordinate.h"
#include "world/TW_Main.h"

namespace app {

bool Startup(const Options& o, bool quietLog) {
    if (quietLog) engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    std::string data = o.dataDir.empty() ? std::string(ONDAVAR_DATA_DIR) : o.dataDir;
    if (!std::filesystem::is_directory(data)) {
        std::fprintf(stderr, "ondavar: the data folder '%s' does not exist\n", data.c_str());
        return false;
    }
    engine::Resources::SetRoot(data);
    if (auto table = engine::Resources::LoadText("localization/strings"))
        engine::Localization::Load(*table);
    else
        engine::Log::Warning("no localisation table: texts show their keys");
    std::string prefs = o.prefsFile.empty() ? engine::UserPaths::DefaultPrefsPath() : o.prefsFile;
    engine::Prefs::Use(engine::PreferencesStore::OpenFile(prefs));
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
    return true;
}

}  // namespace app
