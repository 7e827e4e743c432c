// The game's state for a benchmark: quiet log, fresh application state, preferences in memory, an
// English-speaking device, the vehicles' templates and the data folder, a level in play.
#pragma once

#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "vehicles/VehicleTemplates.h"

struct QuietGame {
    QuietGame() {
        engine::Log::SetQuiet(true);
        Master::ResetForTests();
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::DeviceFacts facts;
        facts.systemLanguage = "English";
        engine::DeviceInfo::UseFake(facts);
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        VehicleTemplates::Register();
        Master::SetGameState(eGameState::PLAYING);
    }
    ~QuietGame() {
        Master::ResetForTests();
        engine::Log::SetQuiet(false);
    }
};
