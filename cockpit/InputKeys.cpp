// The keyboard bindings' table.
#include "cockpit/InputKeys.h"

#include <map>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace {
// Keeps an in-memory table of key codes by preference name and hands the input system the key
// names for each action. Load fills the table from the preferences, marks it loaded and binds; Get
// and Set load first when needed. Set updates the table and the store before it rebinds. Unload
// makes no call to the input system: it only empties the table, so the next access reads the
// preferences again.
std::map<std::string, int, std::less<>>& Codes() {
    static std::map<std::string, int, std::less<>> codes;
    return codes;
}
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

// Every action gets the keys of every binding that names it (the nozzle and wing keys share one).
void BindActions() {
    std::map<std::string, std::vector<std::string>> keys;
    for (const auto& b : InputKeys::Bindings()) {
        std::string_view name = engine::KeyCode::KeyName(Codes()[b.pref]);
        std::string_view actions = b.actions;
        // "Gear Down|Gear Up" has its bar at 9, so the first piece is "Gear Down" and start
        // becomes 10; the second ends at 17, and start 18 ends the loop.
        for (size_t start = 0; start <= actions.size();) {
            size_t bar = actions.find('|', start);
            if (bar == std::string_view::npos) bar = actions.size();
            auto& list = keys[std::string(actions.substr(start, bar - start))];
            // The list already exists here, so an action whose key has no name is still bound,
            // with an empty list.
            if (!name.empty()) list.emplace_back(name);
            start = bar + 1;
        }
    }
    for (auto& [action, list] : keys) engine::Input::BindActionKeys(action, std::move(list));
}
}  // namespace

const std::array<InputKeys::Binding, 11>& InputKeys::Bindings() {
    static const std::array<Binding, 11> table{{
        {"KeyThrottleUp", 115, "Throttle Up"},
        {"KeyThrottleDown", 120, "Throttle Down"},
        {"KeyRudderLeft", 310, "Rudder Left"},
        {"KeyRudderRight", 308, "Rudder Right"},
        {"KeyFlapsUp", 102, "Flaps Up"},
        {"KeyFlapsDown", 118, "Flaps Down"},
        {"KeyGear", 103, "Gear Down|Gear Up"},
        {"KeyBrake", 98, "Spoilers Down"},
        {"KeyRadar", 114, "Radar"},
        {"KeyWings", 121, "Wings"},
        {"KeyVertical", 104, "Wings"},
    }};
    return table;
}

void InputKeys::Load() {
    for (const auto& b : Bindings()) {
        const int code = engine::Prefs::GetInt(b.pref, b.defaultCode);
        if (!engine::Prefs::HasKey(b.pref)) engine::Prefs::SetInt(b.pref, code);
        Codes()[b.pref] = code;
    }
    Loaded() = true;
    BindActions();
}

void InputKeys::EnsureLoaded() {
    if (!Loaded()) Load();
}

int InputKeys::Get(std::string_view pref) {
    EnsureLoaded();
    auto it = Codes().find(pref);
    return it == Codes().end() ? 0 : it->second;
}

void InputKeys::Set(std::string_view pref, int code) {
    EnsureLoaded();
    auto it = Codes().find(pref);
    // An unknown name is ignored, not added.
    if (it == Codes().end() || it->second == code) return;
    it->second = code;
    engine::Prefs::SetInt(pref, code);
    BindActions();
}

void InputKeys::Unload() {
    Codes().clear();
    Loaded() = false;
}
