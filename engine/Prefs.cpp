// The installed preferences store.
#include "engine/Prefs.h"

#include "engine/Log.h"

namespace engine {
namespace {
// Owns the installed store; Use destroys the one it replaces, so a reference obtained from Store()
// must not be kept across a call to Use.
std::unique_ptr<PreferencesStore> g_store;
}

void Prefs::Use(std::unique_ptr<PreferencesStore> store) { g_store = std::move(store); }

PreferencesStore& Prefs::Store() {
    if (!g_store) {
        Log::Warning("preferences used before a store was installed; keeping them in memory");
        g_store = PreferencesStore::OpenInMemory();
    }
    return *g_store;
}

}  // namespace engine
