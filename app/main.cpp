// The program: for now a headless demonstration of the engine.
#include <cstdio>

#include "engine/Log.h"

int main(int argc, char** argv) {
    engine::Log::Info("ondavar starting");
    return 0;
}
