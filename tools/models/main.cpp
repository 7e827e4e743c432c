// The model generator: writes the game's vehicle and scenery models into a folder.
#include <cstdio>
#include <filesystem>

#include "Models.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ondavar_models OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    const bool ok = gen::WriteJets(argv[1]);
    return ok ? 0 : 1;
}
