// The game's texts in five languages, looked up by key from tables under data/localization/.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Localization {
public:
    // Table text: see the file format at the top of Localization.cpp. Rows add to (or replace)
    // what is loaded. Returns false when the header is unusable (nothing loaded) or when some
    // rows were rejected (each is logged with its line; the good rows are kept).
    static bool Load(std::string_view text);
    // A file that cannot be read is logged and leaves the tables as they were.
    static bool LoadFile(const std::filesystem::path& path);

    // "english", "italian", "french", "german" or "spanish" (any case); any other language
    // logs a warning and selects english.
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    // The text of key in the current language; an empty or missing translation falls back
    // to english, a missing key (or one without any text) gives the key itself.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    static void Clear();

    // Bumped whenever the texts Get returns may change (language, loads, clears), so that
    // labels can poll it instead of subscribing to anything.
    static int Version();
};

}  // namespace engine
