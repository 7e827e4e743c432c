// `ondavar --list-play-items`: one line per play item with its record and medal.
#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunListPlayItems(const Options& o) {
    std::fputs("ondavar: no play items yet\n", stderr);
    return 1;
}

}  // namespace app
