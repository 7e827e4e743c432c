// Fuzzes number parsing in every culture: a number read is finite, and its text reads back.
#include <cmath>
#include <cstdlib>

#include "engine/Culture.h"
#include "engine/NumberParse.h"
#include "engine/TextFormat.h"
#include "fuzz/FuzzInput.h"

// Parses each input as double, float and integer in a culture picked by its first byte, and aborts
// on a broken promise. Doubles and integers are also formatted and parsed again in the same
// culture.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kCultures[] = {"en-US", "it-IT", "fr-FR", "de-DE", "es-ES"};
    fuzz::Split in = fuzz::TakeChoice(data, size);
    const engine::Culture& culture =
        in.choice % 6 == 5 ? engine::Culture::Invariant() : engine::Culture::Get(kCultures[in.choice % 6]);
    if (std::optional<double> d = engine::NumberParse::ParseDouble(in.rest, culture)) {
        if (!std::isfinite(*d)) std::abort();
        std::string text = engine::TextFormat::FormatValue(culture, engine::FormatArg(*d), "R");
        std::optional<double> back = engine::NumberParse::ParseDouble(text, culture);
        if (!back || *back != *d) std::abort();
    }
    // Checked apart from the double, since 1e300 is finite there but too large for a float.
    if (std::optional<float> f = engine::NumberParse::ParseFloat(in.rest, culture))
        if (!std::isfinite(*f)) std::abort();
    if (std::optional<long long> i = engine::NumberParse::ParseInt(in.rest, culture)) {
        std::string text = engine::TextFormat::FormatValue(culture, engine::FormatArg(*i), "D");
        // An empty optional also differs from i, so a failed parse aborts too.
        if (engine::NumberParse::ParseInt(text, culture) != i) std::abort();
    }
    engine::NumberParse::ParseInt32(in.rest, culture);
    return 0;
}
