// A glow sprite at its object: a soft disc that always faces the camera and adds its light to
// what lies behind it (runway and landing lights seen from afar).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {

class Halo : public Behaviour {
public:
    Color color{1, 0.92f, 0.75f, 1};
    float size = 6;  // m across the brightest part; the glow fades out to twice that
    // A glow keeps a few pixels at any distance, so a light far off still shows as a dot.
    float minPixels = 3;
};

}  // namespace engine
