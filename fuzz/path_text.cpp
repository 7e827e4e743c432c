// Fuzzes replay path texts ("x;y;z;ex;ey;ez" a line): every pose read back is finite.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Level_Replay.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const Level_Replay::PathPose& pose : Level_Replay::ParseLivePath(std::string(fuzz::Text(data, size))))
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(pose.position[i]) || !std::isfinite(pose.eulerAngles[i])) std::abort();
    return 0;
}
