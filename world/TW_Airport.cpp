// Airport records: the airports text line, name shortening and display texts.
#include "world/TW_Airport.h"

#include <cctype>
#include <utility>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "world/TW_WorldText.h"

namespace {

// Turns one line of airport text into a record and formats records for display. Parse splits the
// line, rejects it if fields or coordinates are missing, shortens the name and computes the uid
// last. The limit here is in bytes, so accented letters in UTF-8 count more than once.
constexpr size_t kMaxNameLength = 35;

// The search resumes after the inserted text, so a replacement is not searched again. The text to
// find must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string TW_Airport::MenuDescription() const {
    std::string text;
    text.reserve(Ident.size() + City.size() + Country.size() + 2);
    text.append(Ident).append(" ").append(City).append(" ").append(Country);
    return Upper(std::move(text));
}

std::string TW_Airport::ToString() const {
    return engine::Format("[TW_Airport {0} {1} {5} {6} {7} {2} {3} {4}]", uid, Ident, Name, Latitude, Longitude,
                          Continent, Country, City);
}

std::string TW_Airport::ShortenName(std::string name) {
    // Each step tests the length anew: a 36-character name with one " - " drops to 34 and keeps
    // its " Airport". A name can still be over the limit after all three.
    if (name.size() > kMaxNameLength) ReplaceAll(name, " - ", "-");
    if (name.size() > kMaxNameLength) ReplaceAll(name, " / ", "/");
    if (name.size() > kMaxNameLength) ReplaceAll(name, " Airport", "");
    return name;
}

std::optional<TW_Airport> TW_Airport::Parse(std::string_view value) {
    const std::vector<std::string_view> f = TW_WorldText::Fields(value);
    // Checked before any indexing, as fields up to f[9] are read below; the first field is not
    // used.
    if (f.size() < 10) {
        engine::Log::Warning(std::string("airport line with too few fields: ") + std::string(value));
        return std::nullopt;
    }
    const std::optional<float> latitude = TW_WorldText::Float(f[3]);
    const std::optional<float> longitude = TW_WorldText::Float(f[4]);
    if (!latitude || !longitude) {
        engine::Log::Warning(std::string("airport line with a bad coordinate: ") + std::string(value));
        return std::nullopt;
    }
    TW_Airport a;
    a.Ident = std::string(f[1]);
    a.Type.push_back('X');  // (not = "X": GCC 12 misreports that assignment under -O2, -Wrestrict)
    a.Name = ShortenName(std::string(f[2]));
    a.Latitude = *latitude;
    a.Longitude = *longitude;
    a.Continent = std::string(f[5]);
    a.Country = std::string(f[6]);
    a.City = std::string(f[7]);
    // A runway the data does not know reads 0 rather than dropping the airport.
    a.Orientation = TW_WorldText::Float(f[8]).value_or(0.0f);
    a.Lenght = TW_WorldText::Float(f[9]).value_or(0.0f);
    // Made from the type, ident and coordinates, so it has to come after they are set.
    a.uid = MakeUid(a.Type, a.Ident, a.Longitude, a.Latitude);
    return a;
}
