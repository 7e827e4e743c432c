// Fuzzes composite format strings and value formats over numbers, a text and a date.
#include <cstring>
#include <limits>

#include "engine/Culture.h"
#include "engine/DateTime.h"
#include "engine/TextFormat.h"
#include "fuzz/FuzzInput.h"

// Feeds arbitrary input to the text formatter under one of five cultures. One part of the input
// picks the culture, and the rest serves twice: as the format text and, in its first eight bytes,
// as the bits of a number to be formatted. The results are dropped, so a run only exercises the
// formatter and compares nothing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kCultures[] = {"en-US", "it-IT", "fr-FR", "de-DE", "es-ES"};
    fuzz::Split in = fuzz::TakeChoice(data, size);
    const engine::Culture& culture = engine::Culture::Get(kCultures[in.choice % 5]);
    double value = 0;
    if (in.rest.size() >= 8) std::memcpy(&value, in.rest.data(), 8);  // any bits: NaN, infinities, subnormals
    const engine::FormatArg args[] = {engine::FormatArg(value), engine::FormatArg(-1234567),
                                      engine::FormatArg(0.125f), engine::FormatArg(std::string_view("text")),
                                      engine::FormatArg(engine::DateTime{2024, 2, 29, 23, 59, 58}),
                                      engine::FormatArg(std::numeric_limits<long long>::min())};
    engine::TextFormat::FormatList(culture, in.rest, args);
    // Each argument is formatted alone with at most 40 characters of the same text; substr takes a
    // shorter or empty text as it is.
    for (const engine::FormatArg& arg : args) engine::TextFormat::FormatValue(culture, arg, in.rest.substr(0, 40));
    return 0;
}
