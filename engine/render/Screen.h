// The size of the screen the game draws on; headless runs use a fixed 1280 x 720.
#pragma once

namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    // The display's sleep time-out in seconds; kNeverSleep keeps it awake while a level runs.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;
    static inline int sleepTimeout = kSystemSleep;
    static float aspect() { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace engine
