// An off-screen colour target a camera can draw into.
#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {

class RenderTexture : public Tracked {
public:
    RenderTexture(int width, int height, int depthBits = 16) : width(width), height(height), depthBits(depthBits) {}
    int width, height, depthBits;
    std::string name;
    // Bumped by the backend each time something is drawn into it.
    int drawCount = 0;
};

}  // namespace engine
