// The process-wide preferences the game reads and writes everywhere: static calls
// on one installed PreferencesStore.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/PreferencesStore.h"

namespace engine {

class Prefs {
public:
    // Installs the store every call below goes to (the game installs its file store at
    // start-up, tests an in-memory one); null uninstalls it.
    static void Use(std::unique_ptr<PreferencesStore> store);
    // The installed store; when none is, an in-memory one is installed with a warning.
    static PreferencesStore& Store();

    // As on PreferencesStore: a missing key or one of another type gives def.
    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = "") {
        return Store().GetString(key, def);
    }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static PrefType TypeOf(std::string_view key) { return Store().TypeOf(key); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
    static bool DeleteAll() { return Store().DeleteAll(); }
    static bool ApplyStrings(const std::vector<PrefChange>& changes) { return Store().ApplyStrings(changes); }
};

}  // namespace engine
