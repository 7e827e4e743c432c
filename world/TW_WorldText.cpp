// World database text helpers.
#include "world/TW_WorldText.h"

#include <charconv>

#include "engine/Culture.h"
#include "engine/NumberParse.h"

// Splits database text into lines and fields and reads single fields as numbers. The usual path is
// Lines, then Fields on each line, then Trim on a field, then Float or Int. The first three return
// views into the caller's text, so that text has to outlive the results.
std::vector<std::string_view> TW_WorldText::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // An empty remainder after the last feed is no line: "a\n" gives one line, while "a\n\nb"
        // gives three with an empty one between.
        if (end < text.size() || !line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> TW_WorldText::Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(';', start);
        if (end == std::string_view::npos) {
            // The rest is a field even when empty, so "a;" gives "a" and "", and an empty line
            // gives one empty field.
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view TW_WorldText::Trim(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<float> TW_WorldText::Float(std::string_view text) {
    static const engine::Culture& en = engine::Culture::Get("en-US");
    return engine::NumberParse::ParseFloat(text, en);
}

std::optional<int> TW_WorldText::Int(std::string_view text) {
    static const engine::Culture& en = engine::Culture::Get("en-US");
    return engine::NumberParse::ParseInt32(text, en);
}

std::string TW_WorldText::FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the text ends at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}
