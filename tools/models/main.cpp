// The model generator: writes the game's vehicle and scenery models into a folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Models.h"
#include "Viewer.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--view") return gen::ViewModel(argv[2], argv[3]) ? 0 : 1;
    // Wrong arguments exit with 2, a failed view or write with 1, success with 0.
    if (argc != 2) {
        std::fprintf(stderr, "usage: ondavar_models OUTPUT_FOLDER\n       ondavar_models --view MODEL.glb PICTURE.png\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder + "/buildings");
    // The chain stops at the first writer that fails: the later ones don't run, and files already
    // written stay in the folder.
    const bool ok = gen::WriteJets(folder) && gen::WriteHelicopters(folder) && gen::WriteShips(folder) && gen::WriteTraffic(folder) && gen::WriteBuildings(folder + "/buildings");
    return ok ? 0 : 1;
}
