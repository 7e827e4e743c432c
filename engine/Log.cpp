// The engine's log.
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
// Info, Warning and Error all pass through Write, which first adds the line to a running capture
// and then decides whether to print it. StartCapture discards earlier lines, and StopCapture moves
// the list out to the caller.
LogLevel g_printLevel = LogLevel::Info;
bool g_quiet = false;
bool g_capturing = false;
std::vector<LogLine> g_captured;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    if (g_capturing) g_captured.push_back({level, std::string(text)});
    // Levels compare in enum order: with the print level at Warning, Info lines stop here.
    if (g_quiet || level < g_printLevel) return;
    // A string_view need not end in a null, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

void Log::StartCapture() {
    g_captured.clear();
    g_capturing = true;
}

std::vector<LogLine> Log::StopCapture() {
    g_capturing = false;
    return std::move(g_captured);
}

const std::vector<LogLine>& Log::Captured() { return g_captured; }

// The level is a minimum: asking for Warning also matches Error lines.
bool Log::CapturedContains(std::string_view text, LogLevel level) {
    for (const auto& line : g_captured)
        if (line.level >= level && line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
