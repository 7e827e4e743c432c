// Device facts from the machine: hardware processors, the SDL display when one is reachable,
// and the language from the locale environment.
#include "engine/DeviceInfo.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/Log.h"

namespace engine {

namespace {

// Gathers the model, processor count, screen and language once and hands out the same facts until
// a fake replaces them. Get looks first in the slot held here, then in a static that ProbeMachine
// fills on first need. The probe reads a system file, asks SDL through ProbeScreen and takes the
// language from environment variables. A source that yields nothing leaves a default or an empty
// text in place, so callers get usable facts and no error.
std::optional<DeviceFacts>& Fake() {
    static std::optional<DeviceFacts> fake;
    return fake;
}

// ISO 639-1 codes of the languages a player is likely to have, with their English names.
struct LanguageName {
    std::string_view code;
    std::string_view name;
};
constexpr LanguageName kLanguages[] = {
    {"en", "English"},   {"it", "Italian"},   {"fr", "French"},    {"de", "German"},
    {"es", "Spanish"},   {"pt", "Portuguese"}, {"nl", "Dutch"},    {"sv", "Swedish"},
    {"da", "Danish"},    {"nb", "Norwegian"}, {"no", "Norwegian"}, {"fi", "Finnish"},
    {"pl", "Polish"},    {"cs", "Czech"},     {"sk", "Slovak"},    {"hu", "Hungarian"},
    {"ro", "Romanian"},  {"el", "Greek"},     {"tr", "Turkish"},   {"ru", "Russian"},
    {"uk", "Ukrainian"}, {"bg", "Bulgarian"}, {"hr", "Croatian"},  {"sr", "Serbian"},
    {"sl", "Slovenian"}, {"ca", "Catalan"},   {"eu", "Basque"},    {"ga", "Irish"},
    {"ar", "Arabic"},    {"he", "Hebrew"},    {"hi", "Hindi"},     {"ja", "Japanese"},
    {"ko", "Korean"},    {"zh", "Chinese"},   {"th", "Thai"},      {"vi", "Vietnamese"},
    {"id", "Indonesian"}, {"ms", "Malay"},    {"et", "Estonian"},  {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"is", "Icelandic"},
};

std::string Trim(std::string s) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // Searching from the back, base() points just past the last non-blank character, so that
    // character stays. A string of blanks is already empty here and both ends coincide.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return Trim(line);
}

bool DisplayReachable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen")) return false;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

void ProbeScreen(DeviceFacts& f) {
    if (!DisplayReachable()) return;
    // SDL counts subsystem starts, so the quit at the end undoes only this one and video that was
    // already running stays up. A failed start needs no quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("Device: no display (") + SDL_GetError() + "), default screen size used");
        return;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        f.screenWidth = mode.w;
        f.screenHeight = mode.h;
        f.safeX = f.safeY = 0;
        f.safeWidth = static_cast<float>(mode.w);
        f.safeHeight = static_cast<float>(mode.h);
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) f.dpi = ddpi;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

const DeviceFacts& DeviceInfo::Get() {
    if (Fake()) return *Fake();
    // Probed once and kept: installing and removing a fake later does not repeat the probe.
    static const DeviceFacts machine = ProbeMachine();
    return machine;
}

void DeviceInfo::UseFake(DeviceFacts facts) { Fake() = std::move(facts); }

// Destroys the fake, so a reference that Get returned to it must not be used afterwards.
void DeviceInfo::UseMachine() { Fake().reset(); }

DeviceFacts DeviceInfo::ProbeMachine() {
    DeviceFacts f;
    f.model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (f.model.empty()) f.model = "Linux PC";
    // hardware_concurrency may return 0 when the count is unknown; callers still get at least 1.
    f.processorCount = std::max(1u, std::thread::hardware_concurrency());
    ProbeScreen(f);
    f.supportsShadows = true;
    f.isMobile = false;
    f.systemLanguage = LanguageFromEnvironment();
    return f;
}

std::string DeviceInfo::LanguageFromLocale(std::string_view locale) {
    // A LANGUAGE list holds preferences separated by ':'; the first one counts.
    locale = locale.substr(0, locale.find(':'));
    // "pt-BR" is cut at '-' to "pt". Without a separator end is npos and the whole text is kept,
    // so "C" becomes "c" and matches no entry.
    size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& l : kLanguages)
        if (l.code == code) return std::string(l.name);
    return {};
}

std::string DeviceInfo::LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    auto get = [&](const char* name) -> const char* { return getenv ? getenv(name) : std::getenv(name); };
    // LANGUAGE lists preferences and counts only when it names a language; of the others the
    // first one set decides, so LC_ALL=C keeps the system untranslated whatever LANG says.
    if (const char* list = get("LANGUAGE"); list && *list) {
        // Only the first entry is tried: "xx:fr" yields no name here, and the search moves on to
        // LC_ALL.
        std::string name = LanguageFromLocale(list);
        if (!name.empty()) return name;
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = get(var);
        // An empty variable counts as unset: an empty LC_ALL, no LC_MESSAGES and LANG
        // "de_DE.UTF-8" give "German".
        if (value && *value) return LanguageFromLocale(value);
    }
    return {};
}

}  // namespace engine
