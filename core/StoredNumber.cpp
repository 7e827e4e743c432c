// Validated numbers from the preferences store.
#include "core/StoredNumber.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"

// Asks the store for the type of a key, fetches the value with the matching getter, then turns
// unusable values into 0.
float StoredNumber::Read(std::string_view key, std::string_view owner) {
    using engine::PrefType;
    using engine::Prefs;
    float value = 0;
    switch (Prefs::TypeOf(key)) {
        case PrefType::None: return 0;
        case PrefType::Float: value = Prefs::GetFloat(key); break;
        case PrefType::Int: value = static_cast<float>(Prefs::GetInt(key)); break;
        // NaN sends text into the check below, so it shares the warning and the 0.
        case PrefType::String: value = NAN; break;
    }
    // The sign test alone would let NaN and positive infinity through.
    if (!std::isfinite(value) || value < 0) {
        engine::Log::Warning(std::string(owner) + ": '" + std::string(key) +
                             "' does not hold a usable number, read as none");
        return 0;
    }
    return value;
}
