// Shared helpers of the fuzz targets: a quiet log, and the fuzzer's bytes taken apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace fuzz {

// Every target decodes bad input on purpose: a warning per input would only slow the run.
inline void Quiet() { engine::Log::SetQuiet(true); }

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }

// The first byte picks a mode or culture; the rest is the input proper.
struct Split {
    uint8_t choice = 0;
    std::string_view rest;
};
inline Split TakeChoice(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    return {data[0], Text(data + 1, size - 1)};
}

// Pieces separated by a NUL byte or a line feed.
inline std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\0' || c == '\n') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

}  // namespace fuzz
