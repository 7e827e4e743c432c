// `ondavar --state`: the application state after start-up.
#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunState(const Options& o) {
    std::puts("state=unavailable");
    return 0;
}

}  // namespace app
