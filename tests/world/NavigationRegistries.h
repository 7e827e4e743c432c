// A clean start for navigation tests: empty target and landing-aid registries, an in-memory
// store and a world database of the given airport lines; all put back when the guard goes.
#pragma once

#include <string>

#include "core/TargetTag.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"

struct NavigationRegistries {
    explicit NavigationRegistries(const std::string& airports) {
        Clear();
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Resources::AddMemoryText("tworld/data/airports", airports);
    }
    ~NavigationRegistries() {
        Clear();
        engine::Resources::ClearMemory();
    }
    static void Clear() {
        TargetTag::AllTargetTags.clear();
        TW_ILS::AllILSs.clear();
        TW_Main::Reset();
    }
};

inline constexpr const char* kLibgLine =
    "1;LIBG;Taranto-Grottaglie Airport;40.5175;17.4032;EU;IT;Grottaglie;172;9905\n";
