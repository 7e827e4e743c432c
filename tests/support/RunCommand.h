// Runs a shell command line of a test and returns what it printed on standard output.
#pragma once

#include <cstdio>
#include <string>

// rc gets the status pclose reports (read it with WEXITSTATUS).
inline std::string RunCommand(const std::string& command, int& rc) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    rc = pclose(pipe);
    return out;
}
