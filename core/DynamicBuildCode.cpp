// Loading the build codes and weighing version numbers.
#include "core/DynamicBuildCode.h"

#include <climits>
#include <vector>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/Resources.h"

namespace {

// Keeps one process-wide record of three optional codes. Each getter goes through Load, which
// fills the record held by C() on the first read that finds the resource, and returns a copy of
// one field. VersionToNumber stands apart from that record and shares only Split with it.
struct Codes {
    bool loaded = false;
    std::optional<std::string> build, version, native;
};

Codes& C() {
    static Codes c;
    return c;
}

// With dropEmpty off, "a;;b" gives three parts, so fields keep their positions; with it on, "1..2"
// gives just "1" and "2". A trailing separator counts as one more empty part.
std::vector<std::string> Split(std::string_view text, char sep, bool dropEmpty) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!part.empty() || !dropEmpty) out.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::string Trim(std::string s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks), e = s.find_last_not_of(blanks);
    // Text made only of blanks has no first character to keep and gives an empty string.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

const Codes& Load() {
    Codes& c = C();
    if (c.loaded) return c;
    // A missing resource is looked for again on the next read; a present one is read once,
    // even when it is malformed (so its warning is logged once).
    if (!engine::Resources::Exists("buildcode")) return c;
    std::optional<std::string> text = engine::Resources::LoadText("buildcode");
    if (!text) return c;
    c.loaded = true;
    std::vector<std::string> fields = Split(*text, ';', false);
    if (fields.size() < 3) {
        engine::Log::Warning("buildcode: " + std::to_string(fields.size()) + " fields, 3 expected; no build codes");
        return c;
    }
    c.build = Trim(fields[0]);
    c.version = Trim(fields[1]);
    c.native = Trim(fields[2]);
    return c;
}

}  // namespace

std::optional<std::string> DynamicBuildCode::BuildCode() { return Load().build; }
std::optional<std::string> DynamicBuildCode::VersionCode() { return Load().version; }
std::optional<std::string> DynamicBuildCode::NativeBuildCode() { return Load().native; }

void DynamicBuildCode::ResetForTests() { C() = Codes{}; }

int DynamicBuildCode::VersionToNumber(std::string_view version) {
    static const long long weights[] = {100000, 1000, 10};
    long long sum = 0;
    size_t i = 0;
    for (const std::string& part : Split(version, '.', true)) {
        std::optional<long long> n = engine::NumberParse::ParseInt(part, engine::Culture::Invariant());
        // The cap on each part keeps the long long sum from overflowing: three parts at INT_MAX
        // add up to about 2.2e14.
        if (!n || *n < 0 || *n > INT_MAX) {
            engine::Log::Error("VersionToNumber: '" + part + "' of '" + std::string(version) + "' is not a version part");
            return 0;
        }
        // Parts after the third add nothing but have already been parsed, so "1.2.3.x" still gives
        // 0.
        if (i < std::size(weights)) sum += *n * weights[i];
        ++i;
    }
    // "21475" would weigh 2147500000, just above INT_MAX, and gives 0.
    if (sum > INT_MAX) {
        engine::Log::Error("VersionToNumber: '" + std::string(version) + "' is too large");
        return 0;
    }
    return static_cast<int>(sum);
}
