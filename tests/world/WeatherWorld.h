// A small world for weather tests: three airports from memory, an in-memory preferences store.
#pragma once

#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "world/TW_Main.h"

namespace weathertest {

inline constexpr const char* kAirports =
    "1;LIBG;Taranto-Grottaglie;40.5175;17.4032;EU;IT;Grottaglie;170;10500\n"
    "2;LICC;Catania-Fontanarossa;37.4668;15.0664;EU;IT;Catania;80;8000\n"
    "3;KJFK;John F Kennedy International;40.6398;-73.7789;NA;US;New York;40;14511\n";

inline void UseTestWorld() {
    engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
    engine::Resources::AddMemoryText("tworld/data/airports", kAirports);
    TW_Main::Reset();
    TW_Main::Airports = TW_Main::LoadAirports();
}

inline void LeaveTestWorld() {
    TW_Main::Reset();
    engine::Resources::ClearMemory();
    engine::Prefs::Use(nullptr);
}

}  // namespace weathertest
