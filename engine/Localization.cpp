// Localisation tables.
//
// File format (data/localization/*.tsv), UTF-8 text, one record a line:
//   - the first line that is not blank or a comment is the header: "key" and then language
//     names ("english", "italian", "french", "german", "spanish") in any order, separated by
//     tabs; a column of another name is ignored with a warning;
//   - every further line is a key and its texts, tab-separated, in the header's order; cells
//     missing at the end, or empty, are translations not given;
//   - lines that are blank or start with '#' are skipped; a CR before the line feed is dropped;
//   - in a text, "\n" is a line break, "\t" a tab and "\\" a backslash; any other backslash
//     stays as it is.
// A row with an empty key, or with more cells than the header, is rejected and logged; a key
// given twice keeps its later row, with a warning.
#include "engine/Localization.h"

#include "engine/Log.h"

#include <array>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr std::array<std::string_view, 5> kLanguages = {"english", "italian", "french", "german", "spanish"};
constexpr size_t kEnglish = 0;

using Texts = std::array<std::string, kLanguages.size()>;

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct State {
    std::unordered_map<std::string, Texts, StringHash, std::equal_to<>> table;
    std::string language{kLanguages[kEnglish]};
    size_t languageIndex = kEnglish;
    int version = 0;
};

State& S() {
    static State state;
    return state;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int LanguageIndex(std::string_view name) {
    const std::string lower = Lower(name);
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == lower) return static_cast<int>(i);
    return -1;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            const char next = cell[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += cell[i];
    }
    return out;
}

// Column index of the header → language index, or -1 for an ignored column.
bool ReadHeader(std::string_view line, std::vector<int>& columns) {
    const auto cells = SplitTabs(line);
    if (cells.empty() || Lower(cells[0]) != "key") {
        Log::Error("localisation table: the header must start with \"key\"");
        return false;
    }
    columns.assign(cells.size(), -1);
    bool any = false;
    for (size_t i = 1; i < cells.size(); ++i) {
        columns[i] = LanguageIndex(cells[i]);
        if (columns[i] < 0)
            Log::Warning("localisation table: unknown language column \"" + std::string(cells[i]) + "\" ignored");
        any = any || columns[i] >= 0;
    }
    if (!any) Log::Error("localisation table: the header names no language");
    return any;
}

void Bump() { ++S().version; }

}  // namespace

bool Localization::Load(std::string_view text) {
    std::vector<int> columns;
    bool headerRead = false, clean = true;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos || line[0] == '#') continue;
        if (!headerRead) {
            if (!ReadHeader(line, columns)) return false;
            headerRead = true;
            continue;
        }
        const auto cells = SplitTabs(line);
        const std::string where = "localisation table line " + std::to_string(lineNumber);
        if (cells[0].empty() || cells.size() > columns.size()) {
            Log::Warning(where + (cells[0].empty() ? ": empty key, row skipped" : ": more cells than languages, row skipped"));
            clean = false;
            continue;
        }
        Texts texts;
        for (size_t i = 1; i < cells.size(); ++i)
            if (columns[i] >= 0) texts[static_cast<size_t>(columns[i])] = Unescape(cells[i]);
        auto [it, inserted] = S().table.try_emplace(std::string(cells[0]));
        if (!inserted) Log::Warning(where + ": key \"" + std::string(cells[0]) + "\" given again, later row kept");
        it->second = std::move(texts);
    }
    if (!headerRead) {
        Log::Error("localisation table: no header");
        return false;
    }
    Bump();
    return clean;
}

bool Localization::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Error("cannot read localisation table " + path.string());
        return false;
    }
    return Load(text.str());
}

void Localization::SetLanguage(std::string_view language) {
    int index = LanguageIndex(language);
    if (index < 0) {
        Log::Warning("unknown language \"" + std::string(language) + "\", using english");
        index = static_cast<int>(kEnglish);
    }
    State& s = S();
    if (s.languageIndex == static_cast<size_t>(index)) return;
    s.languageIndex = static_cast<size_t>(index);
    s.language = kLanguages[s.languageIndex];
    Bump();
}

const std::string& Localization::Language() { return S().language; }

std::string Localization::Get(std::string_view key) {
    const State& s = S();
    const auto it = s.table.find(key);
    if (it == s.table.end()) return std::string(key);
    const Texts& texts = it->second;
    if (!texts[s.languageIndex].empty()) return texts[s.languageIndex];
    if (!texts[kEnglish].empty()) return texts[kEnglish];
    return std::string(key);
}

bool Localization::Has(std::string_view key) { return S().table.find(key) != S().table.end(); }

void Localization::Clear() {
    S().table.clear();
    Bump();
}

int Localization::Version() { return S().version; }

}  // namespace engine
