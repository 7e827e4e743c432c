// The key-code table.
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <map>

namespace engine::KeyCode {
namespace {
// Maps numeric key codes to a display name and to the key name used by the input facade. One
// table, built on first use, answers the lookups in both directions and the list of codes, so a
// new key needs only an entry there. Mouse and controller entries have an empty key name, which
// marks them as not being keyboard keys.
struct Entry {
    std::string name;     // display
    std::string keyName;  // facade name, empty for non-keys
};

// Lives until the program ends and is never changed after it is built, so views into its strings
// stay valid.
const std::map<int, Entry>& Table() {
    static const std::map<int, Entry> table = [] {
        std::map<int, Entry> t;
        t[Backspace] = {"Backspace", "backspace"};
        t[Tab] = {"Tab", "tab"};
        t[Return] = {"Return", "return"};
        t[Pause] = {"Pause", "pause"};
        t[Escape] = {"Escape", "escape"};
        t[Space] = {"Space", "space"};
        t[44] = {"Comma", ","};
        t[45] = {"Minus", "-"};
        t[46] = {"Period", "."};
        t[47] = {"Slash", "/"};
        // Digit 7 gets code 55, the display name "Alpha7" and the key name "7".
        for (int d = 0; d <= 9; ++d) t['0' + d] = {"Alpha" + std::to_string(d), std::string(1, static_cast<char>('0' + d))};
        // Code 97 becomes display name "A" and key name "a".
        for (char c = 'a'; c <= 'z'; ++c) t[c] = {std::string(1, static_cast<char>(c - 'a' + 'A')), std::string(1, c)};
        t[127] = {"Delete", "delete"};
        t[UpArrow] = {"UpArrow", "up"};
        t[DownArrow] = {"DownArrow", "down"};
        t[RightArrow] = {"RightArrow", "right"};
        t[LeftArrow] = {"LeftArrow", "left"};
        t[277] = {"Insert", "insert"};
        t[278] = {"Home", "home"};
        t[279] = {"End", "end"};
        t[280] = {"PageUp", "page up"};
        t[281] = {"PageDown", "page down"};
        // The offset starts at 0 but the names at 1: f = 4 gives code 286, "F5" and "f5".
        for (int f = 0; f < 12; ++f) t[F1 + f] = {"F" + std::to_string(f + 1), "f" + std::to_string(f + 1)};
        t[RightShift] = {"RightShift", "right shift"};
        t[LeftShift] = {"LeftShift", "left shift"};
        t[RightControl] = {"RightControl", "right ctrl"};
        t[LeftControl] = {"LeftControl", "left ctrl"};
        t[RightAlt] = {"RightAlt", "right alt"};
        t[LeftAlt] = {"LeftAlt", "left alt"};
        t[RightCommand] = {"RightCommand", "right gui"};
        t[LeftCommand] = {"LeftCommand", "left gui"};
        for (int m = 0; m < 7; ++m) t[Mouse0 + m] = {"Mouse" + std::to_string(m), ""};
        for (int j = 0; j < 20; ++j) t[JoystickButton0 + j] = {"JoystickButton" + std::to_string(j), ""};
        return t;
    }();
    return table;
}
}  // namespace

std::string Name(int code) {
    if (code == None) return "None";
    auto it = Table().find(code);
    return it == Table().end() ? std::to_string(code) : it->second.name;
}

std::string_view KeyName(int code) {
    auto it = Table().find(code);
    return it == Table().end() ? std::string_view() : std::string_view(it->second.keyName);
}

int FromKeyName(std::string_view name) {
    // Without this, an empty name would match the first mouse entry, whose key name is empty too.
    if (name.empty()) return None;
    for (const auto& [code, e] : Table())
        if (e.keyName == name) return code;
    return None;
}

const std::vector<int>& All() {
    static const std::vector<int> all = [] {
        std::vector<int> v;
        // The map iterates in key order, which makes the list ascending.
        for (const auto& [code, e] : Table()) v.push_back(code);
        return v;
    }();
    return all;
}

bool IsMouse(int code) { return code >= Mouse0 && code < Mouse0 + 7; }
bool IsJoystick(int code) { return code >= JoystickButton0 && code < JoystickButton0 + 20; }

}  // namespace engine::KeyCode
