// The engine's log: plain information, warning and error lines on standard error,
// with an optional capture so tests can read what was reported.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are not printed (they are still captured).
    static void SetPrintLevel(LogLevel level);
    static void SetQuiet(bool quiet);

    // Captures every line from now on until StopCapture; returns what was captured.
    static void StartCapture();
    static std::vector<LogLine> StopCapture();
    static const std::vector<LogLine>& Captured();
    // True when a captured line of the given level contains the text.
    static bool CapturedContains(std::string_view text, LogLevel level = LogLevel::Info);
};

}  // namespace engine
