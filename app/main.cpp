// The ondavar program: parses the command line and runs one command.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Commands.h"

// Turns the arguments after the program name into options and hands them to the chosen command,
// whose return value becomes the exit code. Arguments that do not parse print the error and help
// on standard error and exit with 2, while requested help goes to standard output and exits with
// 0.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "ondavar: %s\n%s", parsed.error.c_str(), app::HelpText().c_str());
        return 2;
    }
    const app::Options& o = *parsed.options;
    switch (o.command) {
        case app::Command::Help: std::fputs(app::HelpText().c_str(), stdout); return 0;
        case app::Command::Headless: return app::RunHeadless(o);
        case app::Command::State: return app::RunState(o);
        case app::Command::ListPlayItems: return app::RunListPlayItems(o);
        case app::Command::Window: return app::RunWindow(o);
    }
    return 0;
}
