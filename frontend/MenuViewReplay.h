// The replay page: the camera title the replay layer writes, and the end-of-recording call.
#pragma once

#include <string>

#include "frontend/MenuView.h"

class MenuViewReplay : public MenuView {
public:
    std::string CameraTitle;  // "FOLLOW" for the follow camera
    // Playback reached the last frame.
    void RecStop() {}
};
